#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Settings.h"
#include "engine/render/RenderScale.h"
#include "tests/support/TestWorld.h"

using engine::RenderScale;

namespace {

RenderScale::Config automatic(float scale = 1.0f, float minimum = 0.5f) {
  RenderScale::Config c;
  c.scale = scale;
  c.automatic = true;
  c.minimum = minimum;
  c.targetFps = 50.0f;  // 20 ms a frame
  return c;
}

void frames(RenderScale& s, int n, double seconds) {
  for (int i = 0; i < n; ++i) s.frameDrawn(seconds);
}

}  // namespace

TEST(RenderScale, PictureSizeIsTheShareOfTheScreenRoundedAndNeverEmpty) {
  struct Case {
    float scale;
    glm::ivec2 screen, expected;
  };
  const Case cases[] = {{1.0f, {540, 960}, {540, 960}},
                        {0.5f, {1080, 1920}, {540, 960}},
                        {0.75f, {1080, 1920}, {810, 1440}},
                        {0.7f, {541, 961}, {379, 673}},
                        {0.1f, {4, 4}, {1, 1}}};
  for (const Case& c : cases) {
    RenderScale::Config config;
    config.scale = c.scale;
    EXPECT_EQ(RenderScale(config).sceneSize(c.screen), c.expected) << c.scale;
  }
}

TEST(RenderScale, AFixedShareIgnoresSlowFrames) {
  RenderScale::Config config = automatic(0.8f);
  config.automatic = false;
  RenderScale s(config);
  frames(s, 10 * RenderScale::kWindow, 0.1);
  EXPECT_FLOAT_EQ(s.current(), 0.8f);
}

TEST(RenderScale, SlowFramesLowerTheShareDownToItsMinimum) {
  RenderScale s(automatic(1.0f, 0.6f));
  // Frames at the target keep the share.
  frames(s, 4 * RenderScale::kWindow, 0.020);
  EXPECT_FLOAT_EQ(s.current(), 1.0f);
  // Twice the target's time: straight to about 1/sqrt(2) of the share, in whole steps.
  frames(s, RenderScale::kWindow, 0.040);
  EXPECT_NEAR(s.current(), 0.70f, 1e-4f);
  // The group after a change is not judged, however slow.
  frames(s, RenderScale::kWindow, 0.5);
  EXPECT_NEAR(s.current(), 0.70f, 1e-4f);
  // Much too slow: never below the minimum.
  frames(s, 6 * RenderScale::kWindow, 0.5);
  EXPECT_NEAR(s.current(), 0.60f, 1e-4f);
  // A little too slow still takes a whole step.
  RenderScale t(automatic(1.0f, 0.5f));
  frames(t, RenderScale::kWindow, 0.0215);
  EXPECT_NEAR(t.current(), 0.95f, 1e-4f);
}

TEST(RenderScale, RoomToSpareRaisesTheShareOneStepAtATimeUpToItsLargest) {
  RenderScale s(automatic(0.9f, 0.5f));
  frames(s, RenderScale::kWindow, 0.060);  // down to the minimum
  ASSERT_NEAR(s.current(), 0.5f, 1e-4f);
  frames(s, RenderScale::kWindow, 0.001);  // the settling group
  // Room to spare for the larger picture: one step after three groups in a row, not before.
  frames(s, 2 * RenderScale::kWindow, 0.010);
  EXPECT_NEAR(s.current(), 0.5f, 1e-4f);
  frames(s, RenderScale::kWindow, 0.010);
  EXPECT_NEAR(s.current(), 0.55f, 1e-4f);
  // Frames that would not fit the target once the picture grows keep the share where it is.
  frames(s, RenderScale::kWindow, 0.001);  // settling
  frames(s, 6 * RenderScale::kWindow, 0.0175);
  EXPECT_NEAR(s.current(), 0.55f, 1e-4f);
  // Plenty of room: up to the largest share and no further.
  frames(s, 60 * RenderScale::kWindow, 0.001);
  EXPECT_NEAR(s.current(), 0.9f, 1e-4f);
}

TEST(RenderScale, ConfigComesFromTheRenderSettings) {
  testsupport::TempDir dir;
  std::ofstream(dir / "s.toml") << "[render]\nscale = 0.8\nautoScale = true\nminScale = 0.9\ntargetFps = 30.0\n";
  const auto c = RenderScale::Config::fromSettings(engine::Settings(dir / "s.toml"));
  EXPECT_FLOAT_EQ(c.scale, 0.8f);
  EXPECT_TRUE(c.automatic);
  // The smallest share cannot be above the largest.
  EXPECT_FLOAT_EQ(c.minimum, 0.8f);
  EXPECT_FLOAT_EQ(c.targetFps, 30.0f);
  // Without the section: the full picture, fixed.
  std::ofstream(dir / "empty.toml") << "[other]\nx = 1\n";
  const auto d = RenderScale::Config::fromSettings(engine::Settings(dir / "empty.toml"));
  EXPECT_FLOAT_EQ(d.scale, 1.0f);
  EXPECT_FALSE(d.automatic);
}
