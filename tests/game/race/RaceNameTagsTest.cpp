// The rivals' name tags in flight: never one over another, the nearer plane's name winning.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/race/Plane.h"
#include "game/race/RivalTags.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {

struct Box {
  glm::vec2 min, max;
  bool overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

// Where a rectangle is on the screen, in pixels, grown by `grow` canvas units all round.
Box onScreen(const engine::RectTransform& r, float grow = 0.0f) {
  glm::vec2 c[4];
  r.worldCorners(c);
  const float scale = r.canvas()->scaleFactor();
  return {(glm::min(c[0], c[2]) - grow) * scale, (glm::max(c[0], c[2]) + grow) * scale};
}

}  // namespace

TEST(RaceNameTags, ShownTagsNeverOverlapAndAFadedOneIsCoveredByANearerOneOrThePanels) {
  RaceFixture f;
  auto* layout = f.engine().find("RivalNames")->get<atlas::RivalTags>();
  ASSERT_NE(layout, nullptr);
  int moments = 0, faded = 0;
  while (f.untilLive()) {
    f.seconds(0.5f);  // the fades settle
    auto& gm = f.gm();
    const glm::vec3 eye = f.engine().find("FlightCamera")->transform().position();
    struct Seen {
      Box box, room;  // the tag, and with the room it keeps from others
      float depth;
      float alpha;
      bool shown() const { return alpha >= 0.99f; }
    };
    std::vector<Seen> seen;
    for (size_t k = 0; k < 8; ++k) {
      engine::Object* tag = f.engine().find("RivalNames/Name" + std::to_string(k));
      if (!tag->child(0)->activeInHierarchy()) continue;  // its plane is out of view
      const float depth = glm::distance(eye, gm.comps.enemies[k]->object().transform().position());
      const auto& rect = *tag->rectTransform();
      seen.push_back({onScreen(rect), onScreen(rect, layout->margin * 0.5f), depth, gm.comps.enemyNames[k]->color.a});
    }
    // Where a tag is clear of every panel, the nearest such tag always shows: so names show unless
    // all of them are under the panels.
    auto underPanel = [&](const Box& room) {
      for (const engine::RectTransform* c : layout->covers)
        if (c->object().activeInHierarchy() && onScreen(*c).overlaps(room)) return true;
      return false;
    };
    bool someClear = false;
    for (const Seen& s : seen) someClear |= !underPanel(s.room);
    int shown = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
      if (seen[i].shown()) {
        ++shown;
        for (size_t j = i + 1; j < seen.size(); ++j)
          EXPECT_FALSE(seen[j].shown() && seen[i].box.overlaps(seen[j].box)) << "two names one over the other";
      }
      if (seen[i].alpha > 0.01f) continue;
      ++faded;
      // Faded: a nearer plane's name (shown or on its way in) or a panel is where it would be.
      bool covered = false;
      for (const Seen& o : seen) covered |= o.alpha > 0.01f && o.depth < seen[i].depth && o.room.overlaps(seen[i].room);
      covered |= underPanel(seen[i].room);
      EXPECT_TRUE(covered) << "a name fades only where it could not be read";
    }
    if (someClear) {
      EXPECT_GE(shown, 1) << "some names show wherever one is clear of the panels";
    }
    ++moments;
    ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
  }
  EXPECT_EQ(moments, 10);
  EXPECT_GT(faded, 0) << "planes fly close together in this race";
}
