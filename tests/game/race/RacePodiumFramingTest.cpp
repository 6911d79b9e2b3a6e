// The podium as the player sees it: every figure with its own name right under it, nothing over a
// figure, the trophy clear of them, and the player's score.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerData.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {

// Starts inside out, with min above max, so the first point added becomes both corners: adding (3,
// 4) to a new box gives min and max (3, 4). A box without points overlaps nothing.
struct Box {
  glm::vec2 min{1e9f}, max{-1e9f};
  void add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The comparisons are strict and both axes must agree, so boxes that only share an edge don't
  // overlap.
  bool overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
  float centreX() const { return 0.5f * (min.x + max.x); }
};

// Where the shown models under `o` are on the screen, in pixels, added to `b`.
void addOnScreen(Box& b, const engine::Camera& camera, const engine::Object& o) {
  // The box is only ever widened, never reset, so repeated calls with the same box gather the
  // whole area a moving figure sweeps.
  std::vector<engine::MeshRenderer*> renderers;
  o.collect(renderers);
  for (const engine::MeshRenderer* r : renderers) {
    const glm::mat4 world = r->object().transform().localToWorld();
    for (const engine::Vertex& v : r->mesh->vertices)
      b.add(glm::vec2(camera.worldToScreenPoint(glm::vec3(world * glm::vec4(v.position, 1.0f)))));
  }
}

// The corners are multiplied by the canvas scale to give screen pixels, the unit addOnScreen uses,
// so that plates and figures can be compared directly.
Box onScreen(const engine::RectTransform& r) {
  glm::vec2 c[4];
  r.worldCorners(c);
  Box b;
  for (const glm::vec2& p : c) b.add(p * r.canvas()->scaleFactor());
  return b;
}

}  // namespace

TEST(RacePodiumFraming, EachNameHangsUnderItsOwnFigureAndNothingCoversAFigure) {
  struct Case {
    int place, right;
    const char* score;
  };
  // Place 7 covers a player beyond the third place, who stands in the last slot.
  const Case cases[] = {{1, 10, "10 / 10"}, {2, 8, "8 / 10"}, {3, 7, "7 / 10"}, {7, 1, "1 / 10"}};
  // A phone, a tablet and a wide desktop window.
  const glm::ivec2 screens[] = {{1080, 1920}, {768, 1024}, {1920, 1080}};
  for (const glm::ivec2 size : screens)
    for (const Case& c : cases) {
      SCOPED_TRACE("place " + std::to_string(c.place) + " at " + std::to_string(size.x) + " x " +
                   std::to_string(size.y));
      RaceFixture f;
      f.engine().setScreenSize(size);
      ASSERT_TRUE(f.untilLive());
      auto& gm = f.gm();
      atlas::PlayerData::instance->SetCharacter(3, "Deniz");
      // Place and score are set by hand just before Land, which spares playing ten questions for
      // each of the twelve combinations of screen and place.
      gm.currentPlacement = c.place;
      gm.correctCount = c.right;
      gm.Land();
      f.seconds(4.3f);  // the landing and the curtain: the podium is on
      const auto* camera = f.engine().find("PodiumCamera")->get<engine::Camera>();
      ASSERT_TRUE(camera->isActiveAndEnabled());
      EXPECT_EQ(gm.podium.score->text, c.score) << "right answers of the questions asked";
      EXPECT_TRUE(gm.podium.scoreBoard->activeInHierarchy());
      f.seconds(2.6f);  // the trophy, if any, has popped up

      const glm::vec2 screen(f.engine().screenSize());
      // Every place the figures take over a second: the winner jumps, the others nod or slump.
      std::vector<Box> figures(4), plates;
      // Each pass measures first and then steps one frame, 60 in all. The boxes hold every pose
      // together, so a clear result below means no pose got in the way.
      for (int frame = 0; frame < 60; ++frame, f.frames(1))
        for (size_t j = 0; j < 4; ++j)
          addOnScreen(figures[j], *camera, *f.engine().find("Podium/Slot" + std::to_string(j)));
      // The name's parent is measured, not the text itself, so the box is that of the whole plate.
      for (size_t j = 0; j < 4; ++j)
        plates.push_back(onScreen(*gm.podium.names[j]->object().parent()->rectTransform()));
      for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE("slot " + std::to_string(j));
        const Box& plate = plates[static_cast<size_t>(j)];
        const Box& figure = figures[static_cast<size_t>(j)];
        EXPECT_TRUE(plate.min.x >= 0 && plate.max.x <= screen.x && figure.min.x >= 0 && figure.max.x <= screen.x)
            << "on the screen";
        // Allows less than a pixel of overlap: with the plate's top at 200.5, a figure starting at
        // 200 still passes.
        EXPECT_GT(figure.min.y, plate.max.y - 1.0f) << "the name is under the figure";
        // The plate's centre may be off by half the width the figure swept: for a figure from 100
        // to 300 it has to lie between 100 and 300.
        EXPECT_NEAR(plate.centreX(), figure.centreX(), 0.5f * (figure.max.x - figure.min.x)) << "right under it";
        for (int k = 0; k < 4; ++k) {
          if (k == j) continue;
          EXPECT_FALSE(plate.overlaps(plates[static_cast<size_t>(k)])) << "plates " << j << " and " << k;
          EXPECT_FALSE(plate.overlaps(figures[static_cast<size_t>(k)])) << "plate " << j << " over figure " << k;
        }
        // Slots count from 0 and places from 1: place 2 is slot 1, and place 7 falls to slot 3. In
        // the other slots the plate must have the rivals' colour.
        const bool players = j + 1 == c.place || (j == 3 && c.place > 3);
        EXPECT_EQ(gm.podium.plates[static_cast<size_t>(j)]->color,
                  players ? gm.podium.playerLook.plate : gm.podium.rivalLook.plate);
      }
      // The cup and its title are checked for the first two places only, both found at index place
      // - 1.
      if (c.place > 2) continue;
      const engine::Object& cup = *gm.trophy.trophies[static_cast<size_t>(c.place - 1)];
      ASSERT_TRUE(cup.activeInHierarchy());
      Box trophy;
      addOnScreen(trophy, *camera, cup);
      EXPECT_TRUE(trophy.min.y >= 0 && trophy.max.y <= screen.y) << "the trophy is on the screen";
      // The cup is measured once, but against the full sweep of each figure, so a winner's jump
      // must not reach it either.
      for (size_t j = 0; j < 4; ++j) EXPECT_FALSE(trophy.overlaps(figures[j])) << "the trophy over figure " << j;
      const Box title = onScreen(*gm.trophy.placementTexts[static_cast<size_t>(c.place - 1)]->rectTransform());
      EXPECT_GT(title.min.y, trophy.max.y) << "the trophy under its title";
    }
}
