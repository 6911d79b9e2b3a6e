// The picture as a whole: the test scene against its reference picture, the 3D picture's resolution
// (render scale, outline downsample) under a user interface that keeps its own, and see-through objects
// drawn over the outlined picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/Renderer.h"
#include "game/presentation/OutlineRenderer.h"
#include "tests/window/WindowFixture.h"

using rendertest::SceneWindow;
using rendertest::Shot;
using rendertest::TestScene;

namespace {

const std::filesystem::path kReference = ATLAS_SOURCE_DIR "/tests/fixtures/window/test-scene.png";

struct Box {
  glm::ivec2 lo, hi;  // bottom-left pixels, [lo, hi)
  bool contains(glm::ivec2 p) const { return glm::all(glm::greaterThanEqual(p, lo)) && glm::all(glm::lessThan(p, hi)); }
};

int channelDistance(const Shot& a, const Shot& b, glm::ivec2 p) {
  const glm::vec4 d = glm::abs(a.at(glm::vec2(p) + 0.5f) - b.at(glm::vec2(p) + 0.5f)) * 255.0f;
  return static_cast<int>(std::max({d.r, d.g, d.b}) + 0.5f);
}

// How many pixels of `region` (the whole picture by default) differ by more than `tolerance` levels in a
// channel, leaving out those that `skip` says to.
template <class Skip>
int differing(const Shot& a, const Shot& b, int tolerance, Skip skip, Box region = {{0, 0}, {1 << 20, 1 << 20}}) {
  int n = 0;
  for (int y = std::max(region.lo.y, 0); y < std::min(region.hi.y, a.height); ++y)
    for (int x = std::max(region.lo.x, 0); x < std::min(region.hi.x, a.width); ++x)
      if (!skip(glm::ivec2(x, y)) && channelDistance(a, b, {x, y}) > tolerance) ++n;
  return n;
}

const auto kNothing = [](glm::ivec2) { return false; };

// Pixels of the test scene's letters: the font rasteriser's, which may differ between machines.
std::vector<Box> letters(const SceneWindow& w) {
  const glm::ivec2 panel(w.scene.panelCentre(*w.engine)), button(w.scene.buttonCentre(*w.engine));
  return {{panel - glm::ivec2(235, 55), panel + glm::ivec2(235, 55)},
          {button - glm::ivec2(150, 45), button + glm::ivec2(150, 45)}};
}

// The 3D view between the panel and the button.
const Box kView{{0, 250}, {540, 700}};

}  // namespace

TEST(Picture, TheTestSceneLooksAsItsReferencePicture) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  w.frames(3);
  const Shot shot = w.shot("reference");
  if (std::getenv("ATLAS_WRITE_REFERENCE")) {
    // After a change of the look that is meant: ATLAS_WRITE_REFERENCE=1 writes the new reference.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::filesystem::copy_file(
        std::filesystem::path(ATLAS_BINARY_DIR) / "render-shots" / (driver ? driver : "default") / "reference.png",
        kReference, std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote " << kReference;
  }
  const Shot reference = Shot::load(kReference);
  ASSERT_EQ(reference.width, shot.width);
  ASSERT_EQ(reference.height, shot.height);
  const std::vector<Box> skip = letters(w);
  const int off = differing(shot, reference, 8, [&](glm::ivec2 p) {
    for (const Box& b : skip)
      if (b.contains(p)) return true;
    return false;
  });
  EXPECT_LT(off, shot.width * shot.height / 1000) << "see " << ATLAS_BINARY_DIR << "/render-shots";
}

TEST(Picture, AtHalfScaleThe3DPictureFillsTheScreenAndTheUserInterfaceKeepsItsResolution) {
  SceneWindow full;
  ASSERT_TRUE(full.ok());
  full.frames(3);
  const Shot a = full.shot("scale-full");
  SceneWindow half(true, {}, rendertest::settingsWith("render", "scale =", "scale = 0.5"));
  ASSERT_TRUE(half.ok());
  half.frames(3);
  const Shot b = half.shot("scale-half");
  EXPECT_FLOAT_EQ(half.renderer().scale().current(), 0.5f);
  ASSERT_EQ(b.width, 540);
  ASSERT_EQ(b.height, 960);
  // The user interface over the 3D view is the same to the pixel: the panel with its label, the button.
  const glm::ivec2 panel(half.scene.panelCentre(*half.engine)), button(half.scene.buttonCentre(*half.engine));
  EXPECT_EQ(differing(a, b, 1, kNothing, {panel - glm::ivec2(200, 50), panel + glm::ivec2(200, 50)}), 0);
  EXPECT_EQ(differing(a, b, 1, kNothing, {button - glm::ivec2(120, 30), button + glm::ivec2(120, 30)}), 0);
  // The 3D picture covers the screen, sky and plane where they were, but it is a stretched smaller one.
  EXPECT_LT(channelDistance(a, b, {4, 700}), 2);
  const auto* camera = half.engine->findComponent<engine::Camera>();
  const glm::vec3 plane = camera->worldToScreenPoint(half.engine->find("Airplane")->transform().position());
  const glm::vec4 body = b.at(glm::vec2(plane));
  EXPECT_GT(body.r, body.g + 0.3f);
  EXPECT_GT(differing(a, b, 24, kNothing, kView), 500);
}

TEST(Picture, OutlinesFoundAtHalfResolutionLeaveThePictureAtFullResolution) {
  SceneWindow full;
  ASSERT_TRUE(full.ok());
  full.frames(3);
  const Shot a = full.shot("downsample-1");
  SceneWindow halved;
  ASSERT_TRUE(halved.ok());
  auto* outlines = halved.engine->pipeline().findFeature<atlas::OutlineRenderer>();
  ASSERT_NE(outlines, nullptr);
  outlines->passSettings.downsample = 2;
  halved.engine->pipeline().recreateFeatures();
  halved.frames(3);
  const Shot b = halved.shot("downsample-2");
  // The outlines are there, found on a coarser grid.
  EXPECT_GT(b.count(kView.lo, kView.hi, TestScene::kOutline, 0.15f), 400);
  // Away from the outlines of either picture the two are the same: the faces of the globe, the hill and
  // the plane keep their sharp borders.
  auto nearOutline = [&](glm::ivec2 p) {
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const glm::vec2 q = glm::vec2(p + glm::ivec2(dx, dy)) + 0.5f;
        for (const Shot* s : {&a, &b})
          if (glm::distance(glm::vec3(s->at(q)), glm::vec3(TestScene::kOutline)) < 0.45f) return true;
      }
    return false;
  };
  EXPECT_LT(differing(a, b, 12, nearOutline, kView), 40);
}

TEST(Picture, SeeThroughObjectsOverTheOutlinedPictureHideBehindTheSolidWorld) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  w.frames(2);
  const auto* camera = w.engine->findComponent<engine::Camera>();
  const glm::vec3 eye = camera->object().transform().position();
  const glm::vec3 plane = w.engine->find("Airplane")->transform().position();
  const glm::vec2 onScreen(camera->worldToScreenPoint(plane));
  // A white puff on the line from the eye through the plane's middle, held still.
  engine::Object& puffObject = w.engine->find("Landscape")->createChild("Puff");
  auto& puff = puffObject.add<engine::ParticleEffect>();
  puff.loop = true;
  puff.playOnStart = true;
  puff.rate = 60.0f;
  puff.lifetime = 100.0f;
  puff.speed = 0.0f;
  puff.gravity = glm::vec3(0.0f);
  puff.startSize = puff.endSize = 1.0f;
  puff.startColor = puff.endColor = glm::vec4(1.0f);
  for (const float along : {1.5f, 0.6f}) {
    puffObject.transform().setPosition(eye + (plane - eye) * along);
    w.frames(3);
    const glm::vec4 c = w.shot(along > 1.0f ? "puff-behind" : "puff-in-front").at(onScreen);
    if (along > 1.0f) {
      // Behind the plane: its red body stays in front.
      EXPECT_GT(c.r, c.g + 0.3f) << "behind";
    } else {
      EXPECT_GT(glm::min(c.r, glm::min(c.g, c.b)), 0.85f) << "in front";
    }
  }
}
