#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

using engine::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, KeepsFramesOnAnEvenBeatAndMakesUpForOversleeping) {
  FramePacer pacer(50.0);  // 20 ms a frame
  FramePacer::Clock::time_point t{};
  // The first frame starts at once.
  EXPECT_EQ(pacer.waitBeforeFrame(t), FramePacer::Clock::duration::zero());
  // A frame that took 5 ms waits the other 15.
  t += milliseconds(5);
  EXPECT_EQ(pacer.waitBeforeFrame(t), milliseconds(15));
  // Its wait overslept by 3 ms and the frame took 5: the next turn is still 40 ms after the first.
  t += milliseconds(15 + 3 + 5);
  EXPECT_EQ(pacer.waitBeforeFrame(t), milliseconds(40 - 28));
}

TEST(FramePacer, ALateFrameGoesAtOnceAndAVeryLateOneStartsTheBeatAfresh) {
  FramePacer pacer(50.0);
  FramePacer::Clock::time_point t{};
  pacer.waitBeforeFrame(t);
  // 30 ms instead of 20: no wait, and the frame after it keeps the old beat (its turn at 40 ms).
  t += milliseconds(30);
  EXPECT_EQ(pacer.waitBeforeFrame(t), FramePacer::Clock::duration::zero());
  t += milliseconds(4);
  EXPECT_EQ(pacer.waitBeforeFrame(t), milliseconds(6));
  // A stall of half a second: no burst of frames to catch up, the beat starts again from now.
  t += milliseconds(6 + 500);
  EXPECT_EQ(pacer.waitBeforeFrame(t), FramePacer::Clock::duration::zero());
  t += milliseconds(1);
  EXPECT_EQ(pacer.waitBeforeFrame(t), milliseconds(19));
  t += milliseconds(19 + 1);
  EXPECT_EQ(pacer.waitBeforeFrame(t), milliseconds(19));
}
