#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace {

engine::Camera& camera(testsupport::TestWorld& w) {
  engine::Camera* cam = nullptr;
  w.scene("S", [&](engine::Scene& s) { cam = &s.create("Camera").add<engine::Camera>(); });
  return *cam;
}

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) { testsupport::expectNear(a, b, eps); }

}  // namespace

TEST(Camera, WorldPointsAheadLandOnTheScreenAndComeBack) {
  testsupport::TestWorld w;
  w.engine.setScreenSize({540, 960});
  engine::Camera& cam = camera(w);
  cam.fieldOfView = 60.0f;
  // Straight ahead is the centre of the screen, at its distance.
  expectNear(cam.worldToScreenPoint({0, 0, 10}), {270, 480, 10});
  // Half the field of view up is the top edge.
  expectNear(cam.worldToScreenPoint({0, 10 * std::tan(glm::radians(30.0f)), 10}), {270, 960, 10});
  // Right is +x on screen as in the world.
  EXPECT_GT(cam.worldToScreenPoint({1, 0, 10}).x, 270.0f);

  cam.object().transform().setPosition({3, 2, -5});
  cam.object().transform().setEulerAngles({20, 35, 0});
  for (glm::vec3 screen : {glm::vec3(10, 20, 4), glm::vec3(500, 900, 30), glm::vec3(270, 480, 0.5f)})
    expectNear(cam.worldToScreenPoint(cam.screenToWorldPoint(screen)), screen, 2e-2f);
  // A point behind the camera has a negative distance.
  const glm::vec3 behind = cam.object().transform().position() - cam.object().transform().forward();
  EXPECT_LT(cam.worldToScreenPoint(behind).z, 0.0f);
}

TEST(Camera, DeviceProjectionFollowsTheDevicesConventions) {
  const glm::mat4 p = glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 100.0f);
  const glm::vec4 nearPoint = p * glm::vec4(0.2f, 0.3f, -0.3f, 1.0f);
  const glm::vec4 farPoint = p * glm::vec4(0.2f, 0.3f, -100.0f, 1.0f);
  // The engine's own clip space needs no change.
  EXPECT_EQ(engine::Camera::deviceProjection(p, true, {}), p);
  const glm::mat4 zeroToOne = engine::Camera::deviceProjection(p, false, {true, false});
  const glm::vec4 n = zeroToOne * glm::vec4(0.2f, 0.3f, -0.3f, 1.0f),
                  f = zeroToOne * glm::vec4(0.2f, 0.3f, -100.0f, 1.0f);
  EXPECT_NEAR(n.z / n.w, 0.0f, 1e-4f);
  EXPECT_NEAR(f.z / f.w, 1.0f, 1e-4f);
  EXPECT_NEAR(n.y / n.w, nearPoint.y / nearPoint.w, 1e-5f);
  // A top-origin device flips images drawn into, not the screen.
  const glm::mat4 flipped = engine::Camera::deviceProjection(p, true, {false, true});
  EXPECT_NEAR((flipped * glm::vec4(0.2f, 0.3f, -100.0f, 1.0f)).y, -farPoint.y, 1e-5f);
  EXPECT_EQ(engine::Camera::deviceProjection(p, false, {false, true}), p);
}
