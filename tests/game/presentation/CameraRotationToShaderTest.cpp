/*
 * Runs a scene for a frame or two and reads back the matrices that the component leaves among the
 * pipeline's global shader values. The expected matrices come from the camera itself, so the tests
 * hold for whatever pose and field of view it is given. The device flags are set before the scene
 * is built, and each change of the camera is followed by a frame before the values are read again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "game/presentation/CameraRotationToShader.h"
#include "tests/support/TestWorld.h"

using testsupport::TestWorld;

namespace {

// Matrices are indexed by column first, then row, and a failure names the element that differs.
void expectNear(const glm::mat4& a, const glm::mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

}  // namespace

TEST(CameraRotationToShader, PublishesTheViewAndTheInverseTextureProjectionEveryFrame) {
  TestWorld w;
  w.engine.pipeline().device = {true, true};  // a device with depth 0..1 whose images start at the top
  engine::Camera* cam = nullptr;
  w.scene("GameScreen", [&](engine::Scene& s) {
    engine::Object& o = s.create("Main Camera");
    cam = &o.add<engine::Camera>();
    cam->fieldOfView = 50.0f;
    o.add<atlas::CameraRotationToShader>();
  });
  engine::Transform& t = cam->object().transform();
  t.setPosition({0.0f, 12.0f, -30.0f});
  t.setEulerAngles({20.0f, 0.0f, 0.0f});
  w.frames(1);

  const engine::ShaderValues& globals = w.engine.pipeline().globals();
  auto view = globals.get<glm::mat4>("_ViewMatrix");
  auto clipToView = globals.get<glm::mat4>("_ClipToView");
  ASSERT_TRUE(view && clipToView);
  expectNear(*view, cam->worldToCameraMatrix());
  // Back through the device's projection, the inverse gives the identity.
  const glm::mat4 device = engine::Camera::deviceProjection(cam->projectionMatrix(), true, w.engine.pipeline().device);
  expectNear(*clipToView * device, glm::mat4(1.0f));
  // Makes sure that the product above was checked with the flipped projection and not with a plain
  // one.
  EXPECT_LT(device[1][1], 0.0f) << "drawn into a texture on this device, y is flipped";

  // A point straight ahead of the camera lies on its -z axis in view space.
  const glm::vec4 ahead = *view * glm::vec4(t.position() + t.forward() * 10.0f, 1.0f);
  EXPECT_NEAR(ahead.z, -10.0f, 1e-4f);
  EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);

  t.setEulerAngles({20.0f, 90.0f, 0.0f});
  w.frames(1);
  expectNear(*globals.get<glm::mat4>("_ViewMatrix"), cam->worldToCameraMatrix());
  // Column 0 is the world's x axis as the camera sees it. A quarter turn moves this unit vector by
  // about 1.41, so 0.5 separates a new matrix from a stale one.
  EXPECT_GT(glm::length(glm::column(*globals.get<glm::mat4>("_ViewMatrix"), 0) - glm::column(*view, 0)), 0.5f)
      << "a turned camera is published in the next frame";
}

TEST(CameraRotationToShader, WithoutACameraItSaysSoAndPublishesNothing) {
  TestWorld w;
  // Empties the log, so the message found below comes from this scene.
  engine::Log::drain();
  w.scene("GameScreen", [](engine::Scene& s) { s.create("Empty").add<atlas::CameraRotationToShader>(); });
  w.frames(2);
  EXPECT_TRUE(engine::Log::contains("'Empty' publishes a camera to the shaders but has no camera"));
  EXPECT_FALSE(w.engine.pipeline().globals().get<glm::mat4>("_ViewMatrix"));
}
