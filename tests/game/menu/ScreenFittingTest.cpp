// Fitting the 3D views to the screen's shape: objects between two reference ratios, a camera's view
// widened for a taller screen but never bent out of shape, and objects pinned under screen points.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "game/presentation/RatioToFOV.h"
#include "game/presentation/SceneRatioFitter.h"
#include "game/presentation/ScreenPlacement.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace {

using testsupport::TestWorld;

TEST(ScreenFitting, ObjectsFollowTheLineThroughTheirReferenceValues) {
  // Screen height for 1080 wide, and t = (ratio - 0.5) / 0.25.
  struct Case {
    int height;
    float t;
  } cases[] = {{2160, 0.0f}, {1440, 1.0f}, {2400, -0.2f}, {1728, 0.5f}};
  for (const Case& c : cases) {
    TestWorld w;
    w.engine.setScreenSize({1080, c.height});
    engine::Camera* cam = nullptr;
    engine::Object* placed = nullptr;
    engine::Object* turned = nullptr;
    w.scene("Fit", [&](engine::Scene& s) {
      cam = &s.create("Camera").add<engine::Camera>();
      placed = &s.create("Placed");
      turned = &s.create("Turned");
      auto& fit = s.create("Fitter").add<atlas::SceneRatioFitter>();
      fit.referenceRatios = {0.5f, 0.75f};
      fit.objects = {{{60.0f, 50.0f}, {}, atlas::ObjectToFit::Type::FoV, cam, nullptr},
                     {{}, {{0, 0, 0}, {10, -20, 4}}, atlas::ObjectToFit::Type::Position, nullptr, placed},
                     {{}, {{0, 10, 0}, {0, 50, 0}}, atlas::ObjectToFit::Type::Rotation, nullptr, turned}};
    });
    w.frames(1);
    EXPECT_NEAR(cam->fieldOfView, 60.0f - 10.0f * c.t, 1e-3f) << c.height;
    testsupport::expectNear(placed->transform().position(), glm::vec3(10, -20, 4) * c.t, 1e-3f);
    EXPECT_NEAR(turned->transform().eulerAngles().y, 10.0f + 40.0f * c.t, 1e-2f) << c.height;
  }
}

TEST(ScreenFitting, AViewWidensForATallerScreenAndStaysSaneBeyondItsRatios) {
  // 1080 wide: 0.625 is halfway between 0.5 and 0.75; a landscape window and a needle-thin screen lie far
  // beyond the two ratios.
  struct Case {
    glm::ivec2 screen;
    float fov;
    float z;
  } cases[] = {{{1080, 1728}, 55.0f, 2.5f},
               {{1080, 2160}, 60.0f, 0.0f},
               {{1080, 1440}, 50.0f, 5.0f},
               {{1920, 1080}, 50.0f, 5.0f},
               {{200, 4000}, 60.0f, 0.0f}};
  for (const Case& c : cases) {
    TestWorld w;
    w.engine.setScreenSize(c.screen);
    engine::Camera* cam = nullptr;
    w.scene("Fit", [&](engine::Scene& s) {
      cam = &s.create("Camera").add<engine::Camera>();
      cam->fieldOfView = 60.0f;
      auto& fit = cam->object().add<atlas::RatioToFOV>();
      fit.baseRatio = 0.5f;
      fit.targetRatio = 0.75f;
      fit.baseFov = 60.0f;
      fit.targetFov = 50.0f;
      fit.targetPos = {0, 0, 5};
    });
    w.frames(1);
    EXPECT_NEAR(cam->fieldOfView, c.fov, 1e-3f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(cam->object().transform().position().z, c.z, 1e-3f) << c.screen.x << "x" << c.screen.y;
  }
  // A field of view pushed past what a camera can show is held at the bounds.
  TestWorld w;
  w.engine.setScreenSize({1080, 2400});
  engine::Camera* cam = nullptr;
  w.scene("Fit", [&](engine::Scene& s) {
    cam = &s.create("Camera").add<engine::Camera>();
    cam->fieldOfView = 100.0f;
    atlas::RatioToFOV& fit = atlas::RatioToFOV::keepWidth(cam->object(), w.engine.settings());
    EXPECT_GT(fit.targetFov, fit.baseFov);
    fit.targetFov = 400.0f;
  });
  w.frames(1);
  EXPECT_EQ(cam->fieldOfView, atlas::RatioToFOV::kMaxFov);
}

TEST(ScreenFitting, KeepingTheWidthKeepsAPointAtTheScreensEdge) {
  // A point at the right edge of a 9:16 view is still at the right edge of the widened 9:21 view.
  for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2520)}) {
    TestWorld w;
    w.engine.setScreenSize(screen);
    engine::Camera* cam = nullptr;
    w.scene("Fit", [&](engine::Scene& s) {
      cam = &s.create("Camera").add<engine::Camera>();
      cam->fieldOfView = 40.0f;
      atlas::RatioToFOV::keepWidth(cam->object(), w.engine.settings());
    });
    w.frames(1);
    const float halfWidth = std::tan(glm::radians(20.0f)) * 0.5625f * 10.0f;
    EXPECT_NEAR(cam->worldToScreenPoint({halfWidth, 0, 10}).x, 1080.0f, 1.0f) << screen.y;
  }
}

TEST(ScreenFitting, APinnedObjectKeepsItsDepthAlongTheView) {
  TestWorld w;
  engine::Camera* cam = nullptr;
  atlas::ScreenPlacement* own = nullptr;
  atlas::ScreenPlacement* fixed = nullptr;
  w.scene("Pin", [&](engine::Scene& s) {
    cam = &s.create("Camera").add<engine::Camera>();
    engine::Object& a = s.create("OwnDepth");
    a.transform().setPosition({0, 0, 10});
    own = &a.add<atlas::ScreenPlacement>();
    engine::Object& b = s.create("Fixed");
    b.transform().setPosition({3, 1, 40});
    fixed = &b.add<atlas::ScreenPlacement>();
    fixed->manualDepth = true;
    fixed->depth = 5.0f;
  });
  w.frames(1);
  // Moved across the view again and again, it stays 10 in front of the camera: no drift away.
  const glm::vec2 points[] = {{100, 200}, {1000, 1800}, {50, 1900}, {540, 960}, {1070, 10}};
  for (int round = 0; round < 20; ++round)
    for (const glm::vec2 p : points) {
      own->X(p.x);
      own->Y(p.y);
      const glm::vec3 s = cam->worldToScreenPoint(own->object().transform().position());
      EXPECT_NEAR(s.x, p.x, 0.05f);
      EXPECT_NEAR(s.y, p.y, 0.05f);
      EXPECT_NEAR(s.z, 10.0f, 1e-3f);
    }
  fixed->X(200);
  const glm::vec3 s = cam->worldToScreenPoint(fixed->object().transform().position());
  EXPECT_NEAR(s.z, 5.0f, 1e-3f);
  EXPECT_NEAR(s.x, 200.0f, 0.05f);
  EXPECT_EQ(atlas::ScreenPlacement::mainCamera(w.engine), cam);
}

}  // namespace
