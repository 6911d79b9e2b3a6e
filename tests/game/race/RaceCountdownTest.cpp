// The countdown of a question: its label, the one-time warning, the time-out path.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

TEST(RaceCountdown, TheLabelCountsDownInWholeSecondsAndWarnsOnce) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // Triggers fired before this point are thrown away, so the count of "Go" below starts from zero.
  gm.comps.timeAnim->drainFiredTriggers();
  EXPECT_EQ(gm.timer.timeText->text, "20") << "a reset shows the whole number of seconds";
  // One step of a sixtieth takes the clock from 20 to about 19.98, and the label drops the
  // fraction instead of rounding it.
  f.frames(1);
  EXPECT_EQ(gm.timer.timeText->text, "19") << "as soon as the time drops below 20";
  int goes = 0;
  bool ticking = false;
  // `before` holds the clock at the end of the previous frame. When "Go" fires, the two warned
  // values are therefore the times on either side of it, and 4.5 has to lie between them.
  float before = gm.timer.currentTime, warnedAt = -1.0f, warnedAfter = -1.0f;
  // Stopping at half a second keeps the question running, so the time-out path adds nothing to
  // what is counted here.
  while (gm.timer.currentTime > 0.5f) {
    f.frames(1);
    for (const auto& t : gm.comps.timeAnim->drainFiredTriggers()) {
      if (t != "Go") continue;
      ++goes;
      warnedAt = gm.timer.currentTime;
      warnedAfter = before;
    }
    before = gm.timer.currentTime;
    // Reading the sounds also empties their record, so the polling stops once sound 21 has been
    // heard.
    if (gm.timer.currentTime < 4.4f && !ticking) {
      for (int id : f.playedSounds()) ticking |= id == 21;
    }
  }
  EXPECT_EQ(goes, 1) << "the warning starts once";
  EXPECT_LT(warnedAt, 4.5f) << "in the first frame under 4.5 seconds";
  EXPECT_GE(warnedAfter, 4.5f);
  EXPECT_TRUE(gm.comps.timerOff);
  EXPECT_TRUE(ticking) << "the clock ticks through the last seconds";
}

TEST(RaceCountdown, ATimeOutLocksTheAnswersAndMovesOnAsAMiss) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  // The index is kept now because the race may have moved to the next question by the time the
  // mark is looked up.
  const int question = gm.currentQuestion;
  f.playedSounds();
  while (!gm.timer.paused) f.frames(1);
  EXPECT_EQ(gm.timer.timeText->text, "0");
  EXPECT_FALSE(gm.comps.timerOff);
  for (auto* a : gm.comps.answerObjs) EXPECT_FALSE(a->get<engine::Button>()->interactable);
  // The record can be read only once, so it is kept in a variable. Sounds of the last seconds may
  // precede the time-out sound, which is why just the final entry is compared.
  const auto atTimeOut = f.playedSounds();
  ASSERT_FALSE(atTimeOut.empty());
  EXPECT_EQ(atTimeOut.back(), 20) << "time is up";
  f.seconds(0.55f);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{39}) << "the transition of a miss, half a second later";
  for (auto* a : gm.comps.answerObjs) EXPECT_EQ(a->child(0)->get<engine::Image>()->color, glm::vec4(1.0f));
  EXPECT_EQ(gm.comps.correctNodes[static_cast<size_t>(question)]->color, glm::vec4(1.0f)) << "no mark for a time-out";
  EXPECT_EQ(gm.correctCount, 0);
  EXPECT_EQ(gm.currentPlacement, 9);

  // The joker hint shines after the first miss of the race, and only then.
  ASSERT_TRUE(f.untilLive());
  EXPECT_TRUE(gm.comps.flashedJoker);
  auto* shine = gm.comps.jokerShineParent->child(0)->get<engine::Animator>();
  EXPECT_EQ(shine->drainFiredTriggers(), std::vector<std::string>{"Enter"});
  f.seconds(2.1f);
  EXPECT_EQ(shine->drainFiredTriggers(), std::vector<std::string>{"Exit"});
  while (!gm.timer.paused) f.frames(1);
  // A second question has now timed out, which is what led to the hint before. The 2.1 seconds
  // that follow were long enough for both "Enter" and "Exit" the first time, so an empty list
  // shows that neither came again.
  ASSERT_TRUE(f.untilLive());
  f.seconds(2.1f);
  EXPECT_TRUE(shine->drainFiredTriggers().empty()) << "the hint runs once a race";
}
