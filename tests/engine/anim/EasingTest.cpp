/*
 * Checks the easing curves against a table of values at the quarter points, and the conversion
 * between curves and their names in both directions.
 */
#include <gtest/gtest.h>

#include "engine/anim/Easing.h"

using engine::Ease;

TEST(Easing, EachCurveHasItsKnownValues) {
  struct Row {
    Ease ease;
    const char* name;
    float quarter, half, threeQuarters;
  };
  const Row rows[] = {
      {Ease::Linear, "linear", 0.25f, 0.5f, 0.75f},
      {Ease::Step, "step", 0.0f, 0.0f, 0.0f},
      {Ease::InQuad, "inQuad", 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, "outQuad", 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, "inOutQuad", 0.125f, 0.5f, 0.875f},
      {Ease::OutCubic, "outCubic", 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, "inOutCubic", 0.0625f, 0.5f, 0.9375f},
      {Ease::OutBack, "outBack", 0.8174097f, 1.0876975f, 1.0641366f},
      {Ease::OutElastic, "outElastic", 0.9116117f, 1.015625f, 1.0055243f},
      {Ease::OutBounce, "outBounce", 0.4726563f, 0.765625f, 0.9726563f},
  };
  for (const Row& r : rows) {
    // The ends are compared exactly, not within a tolerance, so that an eased value starts and
    // lands precisely on its keys. This holds for Step too, which stays at 0 until it jumps to 1,
    // and for OutBack, which goes past 1 on the way.
    EXPECT_EQ(engine::ease(r.ease, 0.0f), 0.0f) << r.name;
    EXPECT_NEAR(engine::ease(r.ease, 0.25f), r.quarter, 1e-5f) << r.name;
    EXPECT_NEAR(engine::ease(r.ease, 0.5f), r.half, 1e-5f) << r.name;
    EXPECT_NEAR(engine::ease(r.ease, 0.75f), r.threeQuarters, 1e-5f) << r.name;
    EXPECT_EQ(engine::ease(r.ease, 1.0f), 1.0f) << r.name;
    EXPECT_EQ(engine::easeFromName(r.name), r.ease);
    EXPECT_EQ(engine::easeName(r.ease), r.name);
  }
  // A misspelt name gives an empty result, not some default curve.
  EXPECT_FALSE(engine::easeFromName("outBak"));
}
