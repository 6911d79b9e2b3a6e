// What a tapped answer shows and when: the pending colour, right or wrong, the reveal after a miss, the
// progress mark, and the second try that gives the question back with the clock where it stood.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/SoundId.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;
namespace sounds = atlas::sounds;

namespace {

const glm::vec4 kCyan(0, 1, 1, 1), kGreen(0, 1, 0, 1), kRed(1, 0, 0, 1), kWhite(1);

// Child 0 of an answer object is the image that carries the feedback colour; the button itself
// sits on the parent.
glm::vec4 boxColor(RaceFixture& f, int i) {
  return f.gm().comps.answerObjs[static_cast<size_t>(i)]->child(0)->get<engine::Image>()->color;
}
// The mark is looked up through the current question, so this has to be called before the race
// moves on to the next one.
glm::vec4 markColor(RaceFixture& f) {
  return f.gm().comps.correctNodes[static_cast<size_t>(f.gm().currentQuestion)]->color;
}
// Tells whether "Leave" was fired since the previous call. Draining takes the other triggers of
// the background along with it, so each start is reported once.
bool transitionStarted(RaceFixture& f) {
  for (const auto& t : f.gm().comps.questionBG->drainFiredTriggers())
    if (t == "Leave") return true;
  return false;
}

}  // namespace

TEST(RaceFeedback, ATapShowsPendingThenRightOrWrongThenTheTransition) {
  enum class Tap { Right, Wrong };
  struct Case {
    Tap tap;
    glm::vec4 tapped;               // the tapped box after the first second
    std::vector<int> firstSounds;   // at one second
    std::vector<int> secondSounds;  // at two seconds
    // For a wrong tap the right box is a different one from the tapped box, and it turns green
    // while the tapped one has turned red.
    glm::vec4 rightBoxAtTwo, mark;  // after the second second
    float transitionAt;             // seconds after the tap
  };
  const Case cases[] = {
      {Tap::Right, kGreen, {sounds::AnswerCorrect}, {}, kGreen, kGreen, 2.0f},
      // The reveal shows for a second more.
      {Tap::Wrong, kRed, {sounds::AnswerWrong}, {sounds::RevealCorrect}, kGreen, kRed, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap == Tap::Right ? "right" : "wrong");
    RaceFixture f;
    ASSERT_TRUE(f.untilLive());
    auto& gm = f.gm();
    const int right = f.correctAnswer();
    // The neighbour of the right answer is a wrong one, wrapping at the end: with four answers and
    // the right one at 3, box 0 is tapped.
    const int tapped = c.tap == Tap::Right ? right : (right + 1) % f.answerCount();
    // Sounds and triggers from the start of the question are dropped, so that what is recorded
    // from here on follows from the tap.
    f.playedSounds();
    transitionStarted(f);
    ASSERT_TRUE(f.tapAnswer(tapped)["ok"]);
    EXPECT_TRUE(gm.timer.paused) << "the clock stops at the tap";
    // Runs on to `t` seconds after the tap, frame by frame, noting when the transition starts.
    int frame = 0;
    float startedAt = -1.0f;
    // `frame` lives outside the lambda, so `t` counts from the tap and not from the previous call:
    // until(0.95f) followed by until(1.05f) runs just the few frames between the two.
    auto until = [&](float t) {
      for (; frame < static_cast<int>(t * 60.0f); ++frame) {
        f.frames(1);
        // The frame has already run but is not counted yet, hence the plus one. Once `startedAt`
        // is set, later triggers leave it alone.
        if (startedAt < 0.0f && transitionStarted(f)) startedAt = static_cast<float>(frame + 1) / 60.0f;
      }
    };
    // The checks sit a twentieth of a second before and after each change, so a frame of rounding
    // cannot tip them.
    until(0.95f);
    EXPECT_EQ(boxColor(f, tapped), kCyan) << "pending for a second";
    EXPECT_EQ(markColor(f), kWhite);
    EXPECT_TRUE(f.playedSounds().empty());
    until(1.05f);
    EXPECT_EQ(boxColor(f, tapped), c.tapped);
    EXPECT_EQ(f.playedSounds(), c.firstSounds);
    EXPECT_EQ(markColor(f), c.tap == Tap::Right ? kGreen : kWhite) << "a miss colours the mark with the reveal";
    until(2.05f);
    // The record was emptied at the previous check, so this list holds what played during the
    // second second alone: nothing for a right answer, the reveal for a miss.
    EXPECT_EQ(f.playedSounds(), c.secondSounds);
    EXPECT_EQ(boxColor(f, right), c.rightBoxAtTwo);
    EXPECT_EQ(markColor(f), c.mark);
    until(c.transitionAt + 0.1f);
    // The tolerance is one and a half frames, since a start can be noticed only at the end of a
    // frame.
    EXPECT_NEAR(startedAt, c.transitionAt, 1.5f / 60.0f) << "the result shows for its full time";
    f.seconds(0.5f);
    for (int i = 0; i < f.answerCount(); ++i) EXPECT_EQ(boxColor(f, i), kWhite) << "the transition whitens box " << i;
  }
}

TEST(RaceFeedback, ASecondTryTakesTheMissAwayAndGivesTheQuestionBackWithTheClockWhereItStood) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // Three seconds are spent first, so that a clock put back to its full time could not be mistaken
  // for one put back to the time of the tap.
  f.seconds(3.0f);
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  const int right = f.correctAnswer();
  const int missed = (right + 1) % f.answerCount();
  f.playedSounds();
  ASSERT_TRUE(f.tapAnswer(missed)["ok"]);
  // The tap has stopped the clock, so this is the value the question has to come back with.
  const float atTap = gm.timer.currentTime;
  f.seconds(1.05f);
  EXPECT_EQ(boxColor(f, missed), kRed);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{sounds::AnswerWrong});
  // The wait ends as soon as the question is live again, which leaves at most a frame or so of
  // countdown before the clock is compared.
  f.ask({{"do", "wait"}, {"seconds", 2}, {"until", {{"live", true}}}});
  ASSERT_TRUE(gm.live()) << "the question is back";
  EXPECT_NEAR(gm.timer.currentTime, atTap, 1.5f / 60.0f) << "with the time that was left at the tap";
  EXPECT_FALSE(gm.hasDouble) << "the second try is used up";
  EXPECT_EQ(markColor(f), kWhite) << "no mark yet";
  EXPECT_EQ(boxColor(f, right), kWhite) << "nothing revealed";
  EXPECT_TRUE(gm.comps.answerObjs[static_cast<size_t>(missed)]->child(0)->activeSelf());
  // The missed box is still there when the question returns and disappears shortly afterwards, so
  // its parts are checked a fifth of a second later.
  f.seconds(0.21f);
  for (size_t c = 0; c < 3; ++c)
    EXPECT_FALSE(gm.comps.answerObjs[static_cast<size_t>(missed)]->child(c)->activeSelf())
        << "the puff took part " << c;
  for (auto* b : gm.comps.jokerButtons) EXPECT_FALSE(b->interactable) << "the jokers stay locked";
  // The background's triggers have not been drained earlier in this test, so this also covers the
  // time of the miss itself.
  EXPECT_FALSE(transitionStarted(f));
  EXPECT_TRUE(f.playedSounds().empty()) << "no reveal";
}
