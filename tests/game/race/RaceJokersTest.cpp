// The three jokers in a race: effect, debit and the cases where a joker cannot act.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {
atlas::PlayerData& player() { return *atlas::PlayerData::instance; }
// The label on screen, which can lag behind the saved count until UpdateJokerCounts or a used
// joker refreshes it.
std::string countLabel(atlas::GameManager& gm, int id) { return gm.comps.jokerCounts[static_cast<size_t>(id)]->text; }
}  // namespace

TEST(RaceJokers, TheSecondTryArmsTheIndicatorOfTheLayoutAndIsDebited) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // The counts further down build on this starting stock of two.
  ASSERT_EQ(player().JokerCounts()[0], 2);
  f.playedSounds();
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  EXPECT_TRUE(gm.hasDouble);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{37});
  EXPECT_EQ(countLabel(gm, 0), "1");
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["twice"], 1);
  // The three flags are added as numbers, so a sum of 1 means exactly one is set, whichever layout
  // the question has.
  const int armed = gm.comps.twoXText + gm.comps.twoXImage + gm.comps.twoXHybrid;
  EXPECT_EQ(armed, 1) << "one indicator, the one that fits the layout";

  // Armed already: a second tap cannot act, so it is not spent.
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{19});
  // The refused tap plays its own sound and leaves the stock at the 1 that the first tap left.
  EXPECT_EQ(player().JokerCounts()[0], 1);

  // A right answer with the joker armed keeps it until the transition clears it.
  f.tapAnswer(f.correctAnswer());
  // The result of a right answer shows for two seconds. At 1.5 the joker is still armed, and
  // another 1.1 seconds reach past the start of the transition.
  f.seconds(1.5f);
  EXPECT_TRUE(gm.hasDouble);
  f.seconds(1.1f);
  EXPECT_FALSE(gm.hasDouble);
  EXPECT_EQ(gm.comps.twoXText + gm.comps.twoXImage + gm.comps.twoXHybrid, 0);
}

TEST(RaceJokers, HalfTakesAwayWrongAnswersOnlyAndNothingWithoutAJoker) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  player().SetJoker(1, 0);
  // SetJoker changes the saved count alone, so the label is refreshed by hand before it is
  // compared.
  gm.UpdateJokerCounts();
  f.playedSounds();
  gm.UseJoker(1);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{19});
  EXPECT_EQ(countLabel(gm, 1), "0");
  for (bool d : gm.comps.answerDeleted) EXPECT_FALSE(d);

  // With stock again, the same call now acts, which shows that the empty stock was what held it
  // back.
  player().SetJoker(1, 2);
  gm.UseJoker(1);
  EXPECT_EQ(player().JokerCounts()[1], 1);
  const int right = f.correctAnswer();
  int gone = 0;
  for (size_t i = 0; i < gm.comps.answerDeleted.size(); ++i) {
    if (!gm.comps.answerDeleted[i]) continue;
    ++gone;
    EXPECT_NE(static_cast<int>(i), right);
    // The button locks at once, while the box itself disappears a little later, which is why the
    // visibility is checked after the wait below.
    EXPECT_FALSE(gm.comps.answerObjs[i]->get<engine::Button>()->interactable);
  }
  // Of four answers two go, which leaves the right one and a single wrong one.
  EXPECT_EQ(gone, f.answerCount() / 2);
  f.seconds(0.25f);
  for (size_t i = 0; i < gm.comps.answerDeleted.size(); ++i)
    EXPECT_EQ(gm.comps.answerObjs[i]->child(0)->activeSelf(), !gm.comps.answerDeleted[i]) << "the puff took box " << i;

  // Used again in the same question, it takes the one wrong answer left; then it has nothing to do.
  gm.UseJoker(1);
  int left = 0;
  for (size_t i = 0; i < gm.comps.answerDeleted.size(); ++i) left += gm.comps.answerDeleted[i] ? 0 : 1;
  // The right answer was not among those taken, so the one left has to be it.
  EXPECT_EQ(left, 1);
  EXPECT_EQ(player().JokerCounts()[1], 0);
  // A stock of five rules out an empty one as the reason for the refusal that follows.
  player().SetJoker(1, 5);
  f.playedSounds();
  gm.UseJoker(1);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{19});
  EXPECT_EQ(player().JokerCounts()[1], 5) << "a joker that cannot act is not spent";
}

TEST(RaceJokers, TheTimeJokerCountsUpToThirty) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  while (gm.timer.currentTime > 7.6f) f.frames(1);
  // The loop stops somewhere within a frame below 7.6. Setting the exact value gives the labels
  // below a fixed start.
  gm.timer.currentTime = 7.6f;
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker2"}})["ok"], true);
  EXPECT_TRUE(gm.timer.paused);
  // The clock stays paused while the joker plays its opening, and the count upwards becomes
  // visible only after it.
  f.seconds(0.7f);
  std::vector<std::string> shown;
  for (int step = 0; step < 10; ++step) {
    shown.push_back(gm.timer.timeText->text);
    f.seconds(0.1f);
  }
  // The rise per tenth of a second is not a whole number and the label drops the fraction, so the
  // shown values climb in steps of two or three.
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "11", "13", "16", "18", "20", "23", "25", "27", "29"}));
  EXPECT_EQ(gm.timer.timeText->text, "30");
  EXPECT_FLOAT_EQ(gm.timer.currentTime, 30.0f);
  // The clock stays paused for a moment after reaching 30, so the countdown is checked a little
  // later.
  f.seconds(0.2f);
  EXPECT_FALSE(gm.timer.paused) << "the countdown goes on from 30";
  EXPECT_EQ(player().JokerCounts()[2], 1);
}

TEST(RaceJokers, ProModeGivesThreeOfEachAtTheStart) {
  // The third argument switches pro mode on; the ordinary start gives two of a joker.
  RaceFixture f(4, 7, true);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["twice"], 3);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["half"], 3);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["time"], 3);
  EXPECT_EQ(countLabel(f.gm(), 2), "3");
}

TEST(RaceJokers, TheTimeJokerNeverLowersTheClock) {
  struct Case {
    float left;
    bool acts;
  };
  // 30 itself is the edge: at exactly 30 the joker would gain nothing and is refused, while at
  // 29.5 it still adds half a second.
  for (const Case c : {Case{35.0f, false}, Case{30.0f, false}, Case{29.5f, true}}) {
    SCOPED_TRACE(c.left);
    RaceFixture f;
    ASSERT_TRUE(f.untilLive());
    auto& gm = f.gm();
    gm.timer.currentTime = c.left;
    f.playedSounds();
    ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker2"}})["ok"], true);
    EXPECT_EQ(f.playedSounds(), std::vector<int>{c.acts ? atlas::sounds::JokerTimeRewind : atlas::sounds::JokerDenied});
    EXPECT_EQ(player().JokerCounts()[2], c.acts ? 1 : 2) << "spent only when it helps";
    f.seconds(2.0f);
    if (c.acts) {
      // The count upwards is over before the two seconds are, so the clock may have run down a
      // little from 30 again.
      EXPECT_NEAR(gm.timer.currentTime, 30.0f, 0.2f);
    } else {
      // Two seconds have passed plus one frame around the tap: from 35 the clock stands at about
      // 32.98.
      EXPECT_NEAR(gm.timer.currentTime, c.left - 2.0f - 1.0f / 60.0f, 0.02f) << "the clock ran on untouched";
    }
  }
}

TEST(RaceJokers, ASecondTryWithOnlyTheRightAnswerLeftIsNotSpent) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // The two calls below take two wrong answers and then one, which leaves the right one alone only
  // if there are four to begin with.
  ASSERT_EQ(f.answerCount(), 4);
  gm.UseJoker(1);
  gm.UseJoker(1);  // two wrong answers, then the last one
  f.playedSounds();
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{atlas::sounds::JokerDenied});
  EXPECT_FALSE(gm.hasDouble);
  // With no wrong answer left to miss, a second try could not help, so the stock stays at two.
  EXPECT_EQ(player().JokerCounts()[0], 2);
  EXPECT_EQ(countLabel(gm, 0), "2");
}

TEST(RaceJokers, AnswersTakenAwayStayLockedWhenASecondTryGivesTheQuestionBack) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // Two wrong answers go, and with one still left to miss the second try can be armed.
  gm.UseJoker(1);
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  int missed = -1;
  // Looks for the wrong answer that is still on offer; the search ends at the first one found.
  for (int i = 0; i < f.answerCount() && missed < 0; ++i)
    if (i != f.correctAnswer() && !gm.comps.answerDeleted[static_cast<size_t>(i)]) missed = i;
  ASSERT_TRUE(f.tapAnswer(missed)["ok"]);
  // Cyan for a second, red for a second, then the question is back.
  f.ask({{"do", "wait"}, {"seconds", 3}, {"until", {{"live", true}}}});
  ASSERT_TRUE(gm.live());
  for (int i = 0; i < f.answerCount(); ++i) {
    const bool gone = gm.comps.answerDeleted[static_cast<size_t>(i)];
    // An answer counts as gone whether the joker or the miss took it, so the right box alone
    // should be open again.
    EXPECT_EQ(gm.comps.answerObjs[static_cast<size_t>(i)]->get<engine::Button>()->interactable, !gone) << "box " << i;
  }
  EXPECT_TRUE(gm.comps.answerDeleted[static_cast<size_t>(missed)]);
  EXPECT_EQ(f.tapAnswer(missed)["ok"], false) << "the missed answer cannot count a second time";
  f.seconds(0.5f);
  // The refused tap must not have completed the question, even after the time a tap needs to show
  // an effect.
  EXPECT_EQ(gm.totalDone, 0) << "the question is still on";
  EXPECT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
  // Covers the two seconds of the result and the start of the transition.
  f.seconds(2.6f);
  EXPECT_EQ(gm.correctCount, 1);
}
