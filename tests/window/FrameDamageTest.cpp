// Where a frame differs from the one before: the rectangles of the user interface and the meshes that
// changed, joined when near each other, and the whole screen when the view, the light or the screen
// changed, when nothing is known of the frame before, or when particles are drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/gl/FrameDamage.h"

namespace {

using engine::gl::FrameDamage;
using engine::gl::FrameRecord;
using engine::gl::PixelRect;
using engine::gl::UiRenderer;

constexpr glm::ivec2 kScreen{540, 960};

UiRenderer::Quad quad(glm::vec2 at, glm::vec2 size, glm::vec4 color = glm::vec4(1.0f)) {
  UiRenderer::Quad q;
  q.origin = at;
  q.axisX = {size.x, 0.0f};
  q.axisY = {0.0f, size.y};
  q.color = color;
  return q;
}

FrameRecord::MeshDrawn mesh(PixelRect pixels, glm::vec3 position) {
  FrameRecord::MeshDrawn m;
  m.model[3] = glm::vec4(position, 1.0f);
  m.pixels = pixels;
  engine::ShaderValues values;
  values.set("_Color", glm::vec4(1.0f));
  m.materials.push_back({nullptr, "Lit", false, values});
  return m;
}

// A menu: a panel, a button and a hand over the globe, a cloud and a plane.
FrameRecord menu() {
  FrameRecord f;
  f.screen = kScreen;
  f.gap = 6;
  f.active = {true};
  f.quads = {quad({20, 800}, {500, 120}), quad({100, 40}, {340, 100}), quad({200, 500}, {60, 60})};
  f.meshes = {mesh({{60, 300}, {480, 700}}, {0, 0, 12}), mesh({{0, 650}, {100, 740}}, {-2, 1, 10}),
              mesh({{400, 440}, {500, 500}}, {2, 0, 9})};
  return f;
}

bool covers(const std::vector<PixelRect>& rects, const PixelRect& r) {
  return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& c) {
    return glm::all(glm::lessThanEqual(c.lo, r.lo)) && glm::all(glm::greaterThanEqual(c.hi, r.hi));
  });
}

const PixelRect kAll{{0, 0}, kScreen};

TEST(FrameDamage, TheFirstFrameIsWholeAndAFrameLikeTheOneBeforeIsNothing) {
  FrameDamage d;
  EXPECT_EQ(d.next(menu()), std::vector<PixelRect>{kAll});
  EXPECT_TRUE(d.next(menu()).empty());
  d.forget();
  EXPECT_EQ(d.next(menu()), std::vector<PixelRect>{kAll});
}

TEST(FrameDamage, WhatMovedIsDrawnAgainWhereItWasAndWhereItIsJoinedWhenNear) {
  FrameDamage d;
  d.next(menu());
  // The hand moves 30 pixels right and fades a little; the plane moves on.
  FrameRecord f = menu();
  f.quads[2] = quad({230, 500}, {60, 60}, {1, 1, 1, 0.8f});
  f.meshes[2] = mesh({{404, 440}, {504, 500}}, {2.1f, 0, 9});
  const std::vector<PixelRect> rects = d.next(f);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_TRUE(covers(rects, {{199, 499}, {291, 561}})) << "the hand, where it was and where it is";
  EXPECT_TRUE(covers(rects, {{400, 440}, {504, 500}})) << "the plane";
  for (const PixelRect& r : rects) EXPECT_FALSE(covers({r}, {{20, 800}, {520, 920}})) << "not the panel";

  // Within the gap of each other, two changes are drawn again as one rectangle: the hand fades, and a
  // spark shows 4 pixels right of it.
  FrameRecord g = f;
  g.quads[2].color.a = 0.5f;
  g.meshes.push_back(mesh({{295, 500}, {340, 560}}, {0, 0, 5}));
  EXPECT_EQ(d.next(g), (std::vector<PixelRect>{{{229, 499}, {340, 561}}}));
}

// Any change of what a mesh or a rectangle shows, where nothing moves, is drawn again where it is.
TEST(FrameDamage, WhatAMeshOrARectangleShowsChangesJustWhereItIs) {
  struct Case {
    const char* what;
    void (*change)(FrameRecord&);
    PixelRect where;
  };
  const Case cases[] = {
      {"the mesh was made anew", [](FrameRecord& f) { ++f.meshes[1].version; }, {{0, 650}, {100, 740}}},
      {"its material's colour",
       [](FrameRecord& f) { f.meshes[1].materials[0].values.set("_Color", glm::vec4(0.5f)); },
       {{0, 650}, {100, 740}}},
      {"its shader", [](FrameRecord& f) { f.meshes[1].materials[0].shader = "Unlit"; }, {{0, 650}, {100, 740}}},
      {"a label drawn again", [](FrameRecord& f) { f.quads[1].drawing = 7; }, {{99, 39}, {441, 141}}},
      {"a rectangle's picture", [](FrameRecord& f) { f.quads[1].texture = 3; }, {{99, 39}, {441, 141}}},
  };
  for (const Case& c : cases) {
    FrameDamage d;
    d.next(menu());
    FrameRecord f = menu();
    c.change(f);
    EXPECT_EQ(d.next(f), std::vector<PixelRect>{c.where}) << c.what;
  }
}

TEST(FrameDamage, WhatAppearsOrGoesIsDrawnAgainWhereItIsOrWas) {
  FrameDamage d;
  d.next(menu());
  FrameRecord more = menu();
  more.quads.push_back(quad({10, 10}, {50, 50}));
  EXPECT_EQ(d.next(more), (std::vector<PixelRect>{{{9, 9}, {61, 61}}}));
  EXPECT_EQ(d.next(menu()), (std::vector<PixelRect>{{{9, 9}, {61, 61}}}));
}

TEST(FrameDamage, ManyChangesAreDrawnAgainInAFewRectanglesThatHoldThemAll) {
  FrameDamage d;
  FrameRecord f = menu();
  for (int i = 0; i < 12; ++i) f.quads.push_back(quad({10.0f + 40.0f * i, 10.0f + 70.0f * i}, {10, 10}));
  d.next(f);
  FrameRecord g = f;
  for (size_t i = 3; i < g.quads.size(); ++i) g.quads[i].color = {1, 0, 0, 1};
  const std::vector<PixelRect> rects = d.next(g);
  EXPECT_LE(rects.size(), 6u);
  for (size_t i = 3; i < g.quads.size(); ++i) EXPECT_TRUE(covers(rects, UiRenderer::pixelsOf(g.quads[i], kScreen)));
}

TEST(FrameDamage, AChangeOfWhatTheWholePictureHangsOnIsTheWholeScreen) {
  struct Case {
    const char* what;
    void (*change)(FrameRecord&);
  };
  const Case cases[] = {
      {"the camera turned", [](FrameRecord& f) { f.view[3].x += 0.01f; }},
      {"the light", [](FrameRecord& f) { f.lightColor.r += 0.1f; }},
      {"the sky's colour", [](FrameRecord& f) { f.background.b -= 0.1f; }},
      {"a value every shader sees", [](FrameRecord& f) { f.globals.set("_Time", 1.0f); }},
      {"the passes made anew", [](FrameRecord& f) { ++f.pipeline; }},
      {"a pass switched off", [](FrameRecord& f) { f.active = {false}; }},
      {"the screen's size",
       [](FrameRecord& f) {
         f.screen = {541, 960};
       }},
      {"what the interface covers",
       [](FrameRecord& f) {
         f.covered = {{0, 0}, {10, 10}};
       }},
      {"particles", [](FrameRecord& f) { f.whole = true; }},
  };
  for (const Case& c : cases) {
    FrameDamage d;
    d.next(menu());
    FrameRecord f = menu();
    c.change(f);
    const std::vector<PixelRect> whole{{{0, 0}, f.screen}};
    EXPECT_EQ(d.next(f), whole) << c.what;
  }
}

}  // namespace
