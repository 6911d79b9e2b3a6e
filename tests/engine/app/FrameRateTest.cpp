#include <gtest/gtest.h>

#include "engine/app/FrameRate.h"

using engine::FrameRate;

namespace {

// Full 60, calm 30 after a second alone.
constexpr FrameRate::Config kConfig{60.0, 30.0, 1.0};

// Frames of an eighth of a second (exact in binary, so eight make the second), all alike; answers the
// rate after the last.
double quietFrames(FrameRate& rate, int frames, bool calmScene) {
  double fps = 0.0;
  for (int i = 0; i < frames; ++i) fps = rate.next(0.125, false, calmScene, false);
  return fps;
}

}  // namespace

TEST(FrameRate, ACalmSceneLeftAloneSlowsDownAndInputOrANewSceneBringsTheFullRateBack) {
  FrameRate rate(kConfig);
  EXPECT_EQ(quietFrames(rate, 7, true), 60.0);  // 0.875 s alone: not yet
  EXPECT_EQ(quietFrames(rate, 1, true), 30.0);
  EXPECT_TRUE(rate.calm());
  // A touch: the full rate at once, and the quiet time starts again.
  EXPECT_EQ(rate.next(0.125, true, true, false), 60.0);
  EXPECT_FALSE(rate.calm());
  EXPECT_EQ(quietFrames(rate, 7, true), 60.0);
  EXPECT_EQ(quietFrames(rate, 1, true), 30.0);
  // A new scene counts as something happening, calm or not.
  EXPECT_EQ(rate.next(0.125, false, true, true), 60.0);
  EXPECT_EQ(quietFrames(rate, 7, true), 60.0);
}

TEST(FrameRate, AScenePlayedAtFullRateNeverSlowsDownAndTheCalmRateIsNeverAboveTheFull) {
  FrameRate race(kConfig);
  EXPECT_EQ(quietFrames(race, 600, false), 60.0);
  EXPECT_FALSE(race.calm());
  // Leaving a full-rate scene for a calm one: its quiet time starts when it comes in.
  EXPECT_EQ(race.next(0.125, false, true, true), 60.0);
  EXPECT_EQ(quietFrames(race, 7, true), 60.0);

  FrameRate::Config slow = kConfig;
  slow.full = 20.0;  // a display slower than the calm rate
  FrameRate rate(slow);
  EXPECT_EQ(quietFrames(rate, 20, true), 20.0);
}
