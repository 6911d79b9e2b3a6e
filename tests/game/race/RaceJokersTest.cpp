// The three jokers in a race: effect, debit and the cases where a joker cannot act.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerData.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {
atlas::PlayerData& player() { return *atlas::PlayerData::instance; }
std::string countLabel(atlas::GameManager& gm, int id) { return gm.comps.jokerCounts[static_cast<size_t>(id)]->text; }
}  // namespace

TEST(RaceJokers, TheSecondTryArmsTheIndicatorOfTheLayoutAndIsDebited) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  ASSERT_EQ(player().JokerCounts()[0], 2);
  f.playedSounds();
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  EXPECT_TRUE(gm.hasDouble);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{37});
  EXPECT_EQ(countLabel(gm, 0), "1");
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["twice"], 1);
  const int armed = gm.comps.twoXText + gm.comps.twoXImage + gm.comps.twoXHybrid;
  EXPECT_EQ(armed, 1) << "one indicator, the one that fits the layout";

  // Armed already: a second tap cannot act, so it is not spent.
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{19});
  EXPECT_EQ(player().JokerCounts()[0], 1);

  // A right answer with the joker armed keeps it until the transition clears it.
  f.tapAnswer(f.correctAnswer());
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
  gm.UpdateJokerCounts();
  f.playedSounds();
  gm.UseJoker(1);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{19});
  EXPECT_EQ(countLabel(gm, 1), "0");
  for (bool d : gm.comps.answerDeleted) EXPECT_FALSE(d);

  player().SetJoker(1, 2);
  gm.UseJoker(1);
  EXPECT_EQ(player().JokerCounts()[1], 1);
  const int right = f.correctAnswer();
  int gone = 0;
  for (size_t i = 0; i < gm.comps.answerDeleted.size(); ++i) {
    if (!gm.comps.answerDeleted[i]) continue;
    ++gone;
    EXPECT_NE(static_cast<int>(i), right);
    EXPECT_FALSE(gm.comps.answerObjs[i]->get<engine::Button>()->interactable);
  }
  EXPECT_EQ(gone, f.answerCount() / 2);
  f.seconds(0.25f);
  for (size_t i = 0; i < gm.comps.answerDeleted.size(); ++i)
    EXPECT_EQ(gm.comps.answerObjs[i]->child(0)->activeSelf(), !gm.comps.answerDeleted[i]) << "the puff took box " << i;

  // Used again in the same question, it takes the one wrong answer left; then it has nothing to do.
  gm.UseJoker(1);
  int left = 0;
  for (size_t i = 0; i < gm.comps.answerDeleted.size(); ++i) left += gm.comps.answerDeleted[i] ? 0 : 1;
  EXPECT_EQ(left, 1);
  EXPECT_EQ(player().JokerCounts()[1], 0);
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
  gm.timer.currentTime = 7.6f;
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker2"}})["ok"], true);
  EXPECT_TRUE(gm.timer.paused);
  f.seconds(0.7f);
  std::vector<std::string> shown;
  for (int step = 0; step < 10; ++step) {
    shown.push_back(gm.timer.timeText->text);
    f.seconds(0.1f);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "11", "13", "16", "18", "20", "23", "25", "27", "29"}));
  EXPECT_EQ(gm.timer.timeText->text, "30");
  EXPECT_FLOAT_EQ(gm.timer.currentTime, 30.0f);
  f.seconds(0.2f);
  EXPECT_FALSE(gm.timer.paused) << "the countdown goes on from 30";
  EXPECT_EQ(player().JokerCounts()[2], 1);
}

TEST(RaceJokers, ProModeGivesThreeOfEachAtTheStart) {
  RaceFixture f(4, 7, true);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["twice"], 3);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["half"], 3);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["time"], 3);
  EXPECT_EQ(countLabel(f.gm(), 2), "3");
}
