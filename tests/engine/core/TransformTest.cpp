/*
 * Checks rotation read-back and the arithmetic between local and world values. Small scenes are
 * built with known positions and scales, and results are compared within a tolerance because they
 * pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

using testsupport::TestWorld;

namespace {
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { testsupport::expectNear(a, b, eps); }
}  // namespace

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    glm::vec3 set, read;
  };
  // A negative angle comes back a full turn higher, -20 as 340. A turn of 120 about x comes back
  // as 180 - 120 = 60 with half turns about y and z, which is the same rotation.
  const Case cases[] = {{{30, 0, 0}, {30, 0, 0}},     {{-20, 0, 0}, {340, 0, 0}}, {{0, 0, 45}, {0, 0, 45}},
                        {{10, 20, 30}, {10, 20, 30}}, {{0, -90, 0}, {0, 270, 0}}, {{120, 0, 0}, {60, 180, 180}}};
  TestWorld w;
  auto& o = w.scene("S", [](engine::Scene& s) { s.create("A"); }).roots()[0];
  for (const Case& c : cases) {
    o->transform().setEulerAngles(c.set);
    expectNear(o->transform().eulerAngles(), c.read, 1e-3f);
  }
}

TEST(Transform, WorldValuesFollowTheParentAndRotateAroundMovesAndTurns) {
  TestWorld w;
  w.scene("S", [](engine::Scene& s) {
    auto& p = s.create("P");
    p.transform().setLocalPosition({10, 0, 0});
    p.transform().setLocalScale({2, 2, 2});
    p.createChild("C").transform().setLocalPosition({1, 1, 0});
    s.create("Plane").transform().setPosition({0, 0, 5});
  });
  auto* c = w.engine.find("P/C");
  // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  expectNear(c->transform().position(), {12, 2, 0});
  c->transform().setPosition({10, 0, 4});
  // Setting a world position runs this backwards: (10, 0, 4) less the parent's (10, 0, 0), divided
  // by 2, is (0, 0, 2).
  expectNear(c->transform().localPosition(), {0, 0, 2});

  // A plane on an orbit of radius 5 around the origin, turned 90 degrees about the x axis: from +z to -y.
  auto* plane = w.engine.find("Plane");
  plane->transform().rotateAround({0, 0, 0}, {1, 0, 0}, 90.0f);
  expectNear(plane->transform().position(), {0, -5, 0});
  expectNear(plane->transform().eulerAngles(), {90, 0, 0}, 1e-2f);

  // Moving to another parent keeps the world place when asked.
  c->setParent(plane, true);
  expectNear(c->transform().position(), {10, 0, 4});
  EXPECT_EQ(c->path(), "Plane/C");
}
