#include "game/presentation/TEst.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "tests/support/TestWorld.h"

TEST(TEst, DriftsOneUnitPerSecondOnEachAxisAndSpinsAboutItsOwnX) {
  testsupport::TestWorld w;
  w.scene("Test", [](engine::Scene& s) {
    engine::Object& o = s.create("Mover");
    o.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // its own x axis is the world's -z
    o.add<atlas::TEst>();
  });
  engine::Transform& t = w.engine.find("Mover")->transform();
  w.frames(32, 1.0f / 64.0f);
  const glm::vec3 p = t.position();
  EXPECT_NEAR(p.x, 0.5f, 1e-5f);
  EXPECT_NEAR(p.y, 0.5f, 1e-5f);
  EXPECT_NEAR(p.z, 0.5f, 1e-5f);
  // 50 degrees about its own x: the forward axis, first along world x, tips down towards -y.
  const glm::vec3 f = t.forward();
  EXPECT_NEAR(f.x, std::cos(glm::radians(50.0f)), 1e-4f);
  EXPECT_NEAR(f.y, -std::sin(glm::radians(50.0f)), 1e-4f);
  EXPECT_NEAR(f.z, 0.0f, 1e-4f);
}
