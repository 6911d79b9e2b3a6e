/*
 * Checks the range, spread and repeatability of the random draws. The seeds are fixed, so a run
 * either passes or fails each time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, IntegerDrawsStayInTheHalfOpenRange) {
  struct Case {
    int min, max;
    std::set<int> values;
  };
  // The first bound can be drawn and the second cannot, also when they are reversed: (0, -2) gives
  // 0 and -1. Equal bounds give that one value.
  const Case cases[] = {
      {0, 5, {0, 1, 2, 3, 4}}, {5, 10, {5, 6, 7, 8, 9}}, {0, -2, {0, -1}}, {3, 3, {3}}, {-3, -1, {-3, -2}}, {0, 1, {0}},
  };
  Random r(42);
  for (const Case& c : cases) {
    std::set<int> seen;
    // With at most five values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) seen.insert(r.range(c.min, c.max));
    EXPECT_EQ(seen, c.values) << "[" << c.min << ", " << c.max << ")";
  }
}

TEST(Random, IntegerDrawsAreEven) {
  Random r(7);
  int counts[6] = {};
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[r.range(0, 6)];
  // About 10000 draws fall on each value, and a tenth either way is allowed.
  for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);
}

TEST(Random, FloatDrawsStayInTheClosedRange) {
  Random r(3);
  float lo = 10, hi = -10;
  for (int i = 0; i < 100000; ++i) {
    const float v = r.range(0.5f, 2.0f);
    ASSERT_GE(v, 0.5f);
    ASSERT_LE(v, 2.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.501f);
  EXPECT_GT(hi, 1.999f);
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // Two seeds may agree on single draws, so one difference in a hundred is enough.
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}
