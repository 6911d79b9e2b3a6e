/*
 * Records far more calls than the audio backend keeps and checks which of them remain. Each call's
 * time is its index, so the times at both ends show which were dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/SilentAudio.h"

TEST(AudioBackend, CallsNobodyDrainsAreKeptOnlyUpToALimitNewestLast) {
  engine::SilentAudio audio;
  constexpr size_t kCalls = engine::AudioBackend::kMaxKeptCalls * 3 + 7;
  for (size_t i = 0; i < kCalls; ++i) audio.record({static_cast<double>(i), "Sounds/Sound4", "play", "tap", 1.0f});
  EXPECT_LE(audio.calls().size(), engine::AudioBackend::kMaxKeptCalls);
  // The kept number may lie up to a tenth below the limit, so old calls can be dropped several at
  // a time.
  EXPECT_GE(audio.calls().size(), engine::AudioBackend::kMaxKeptCalls * 9 / 10);
  const size_t kept = audio.calls().size();
  EXPECT_EQ(audio.calls().front().time, static_cast<double>(kCalls - kept)) << "the oldest calls go first";
  EXPECT_EQ(audio.calls().back().time, static_cast<double>(kCalls - 1));
  EXPECT_EQ(audio.drainCalls().size(), kept);
  EXPECT_TRUE(audio.calls().empty());
}
