/*
 * Builds small widget hierarchies in a running engine and checks where rects end up, how a canvas
 * scales with the screen and which widget receives a tap. Helpers create the canvases, rects and
 * buttons; the tests then find objects by path and compare corners, sizes and tap counters.
 * Widgets are placed in canvas units while pointer events carry screen pixels, so the canvas scale
 * links the two. Pointer events wait in the input queue until a frame runs, so a counter tells
 * nothing about a tap before that.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using engine::RectTransform;
using testsupport::TestWorld;

namespace {

// The order ranks whole canvases: a cover on one with order 10 takes taps ahead of buttons on one
// with order 0.
engine::Object& canvas(engine::Scene& s, const char* name, int order) {
  auto& c = s.create(name);
  c.add<RectTransform>();
  c.add<engine::Canvas>().sortOrder = order;
  return c;
}

// Along each axis the rect measures the anchor span times the parent's side, plus the size given
// here. Equal anchors make that the plain size; anchors 0 to 1 with size 0 fill the parent.
RectTransform& rect(engine::Object& parent, const char* name, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 pivot,
                    glm::vec2 pos, glm::vec2 size) {
  auto& o = parent.createChild(name);
  auto& r = o.add<RectTransform>();
  r.anchorMin = aMin;
  r.anchorMax = aMax;
  r.pivot = pivot;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return r;
}

// Both anchors are the parent's lower-left corner and the pivot is the middle, so pos is the
// button's centre. The callback keeps the raw pointer, so the counter must outlive the last tap.
engine::Button& button(engine::Object& parent, const char* name, glm::vec2 pos, glm::vec2 size, int* taps) {
  auto& r = rect(parent, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, pos, size);
  r.object().add<engine::Image>();
  auto& b = r.object().add<engine::Button>();
  b.onClick = [taps] { ++*taps; };
  return b;
}

// Press and release are handled within the same frame, so a tap has to count even when no frame
// falls between them.
void tapAt(TestWorld& w, glm::vec2 screen) {
  w.engine.input().queuePointer({engine::PointerEvent::Phase::Down, screen});
  w.engine.input().queuePointer({engine::PointerEvent::Phase::Up, screen});
  w.frames(1);
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndOffsets) {
  TestWorld w;
  auto& s = w.scene("S", [](engine::Scene& s) {
    auto& c = canvas(s, "Canvas", 0);
    auto& parent = rect(c, "Parent", {0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {1000, 2000});
    rect(parent.object(), "Child", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 1}, {10, 20}, {0, 100});
  });
  (void)s;
  auto* child = w.engine.find("Canvas/Parent/Child")->rectTransform();
  // Width is (0.75 - 0.25) * 1000 + 0 = 500; the vertical anchors coincide, so the height is just
  // 100.
  EXPECT_EQ(child->size(), glm::vec2(500, 100));
  // Measured from the parent's pivot, its centre: the left anchor lies at -250, plus 10 gives
  // -240; the vertical anchor is at 0, plus 20.
  EXPECT_EQ(glm::vec2(child->localPivotPosition()), glm::vec2(-240, 20));
  glm::vec2 corners[4];
  child->worldCorners(corners);
  // Parent's pivot sits at (540, 960) of the canvas; the child's pivot is its top-left corner.
  EXPECT_EQ(corners[1], glm::vec2(540 - 240, 960 + 20));
  EXPECT_EQ(corners[3], glm::vec2(540 - 240 + 500, 960 + 20 - 100));

  // Zeroing the upper-right offset puts the top-right corner exactly on the upper-right anchor.
  child->anchorMax = {0.9f, 0.7f};
  // The left offset stays 10 and the right one becomes 0, so the width is the 650 between the
  // anchors less 10.
  child->setOffsetMax({0, 0});
  child->worldCorners(corners);
  EXPECT_NEAR(corners[2].x, 540 - 500 + 0.9f * 1000, 1e-3);
  EXPECT_NEAR(corners[2].y, 960 - 1000 + 0.7f * 2000, 1e-3);
  EXPECT_EQ(child->offsetMax(), glm::vec2(0, 0));
  EXPECT_EQ(child->offsetMin().x, 10.0f) << "the lower-left edge stays where it was";

  // Writing the local position moves the anchored position by the same amount.
  child->object().transform().setLocalPosition({0, 0, 0});
  EXPECT_EQ(glm::vec2(child->localPivotPosition()), glm::vec2(0, 0));
}

TEST(Canvas, ScalesSoTheReferenceAreaIsAlwaysVisible) {
  struct Case {
    glm::ivec2 screen;
    float scale;
    glm::vec2 size;
  };
  // The smaller of width / 1080 and height / 1920 is the scale, and the canvas size is the screen
  // divided by it. For 1440 x 1920 that is min(1.33, 1) = 1, leaving extra width rather than
  // cropping the height.
  const Case cases[] = {{{540, 960}, 0.5f, {1080, 1920}},
                        {{1080, 2520}, 1.0f, {1080, 2520}},   // 9:21, taller
                        {{1440, 1920}, 1.0f, {1440, 1920}}};  // 3:4, wider
  for (const Case& c : cases) {
    TestWorld w;
    w.engine.setScreenSize(c.screen);
    w.scene("S", [](engine::Scene& s) { canvas(s, "Canvas", 0); });
    auto* cv = w.engine.find("Canvas")->get<engine::Canvas>();
    EXPECT_FLOAT_EQ(cv->scaleFactor(), c.scale);
    EXPECT_EQ(cv->size(), c.size);
  }
}

TEST(EventSystem, TheTopmostTouchableWidgetTakesTheTap) {
  TestWorld w;
  w.engine.setScreenSize({540, 960});
  int under = 0, over = 0;
  w.scene("S", [&](engine::Scene& s) {
    auto& c = canvas(s, "Canvas", 0);
    button(c, "Under", {500, 500}, {400, 400}, &under);
    button(c, "Over", {600, 600}, {400, 400}, &over);  // later in the hierarchy: on top
    auto& curtainCanvas = canvas(s, "Curtain", 10);
    auto& cover = rect(curtainCanvas, "Cover", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    cover.object().add<engine::Image>();
    curtainCanvas.setActive(false);
  });
  w.frames(1);
  // Screen pixels are half the canvas units on this screen.
  tapAt(w, {175, 175});  // only "Under" is here
  // Pixel 275 is canvas unit 550, inside both "Under" (300 to 700) and "Over" (400 to 800).
  tapAt(w, {275, 275});  // where both overlap
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);

  w.engine.find("Curtain")->setActive(true);
  tapAt(w, {175, 175});
  EXPECT_EQ(under, 1) << "a covering curtain takes the tap";

  w.engine.find("Curtain")->setActive(false);
  // The flag sits on the image, not the button: with it off, the button above is passed over
  // although it is still interactable.
  w.engine.find("Canvas/Over")->get<engine::Image>()->raycastTarget = false;
  tapAt(w, {275, 275});
  EXPECT_EQ(under, 2) << "a widget that takes no touches lets them through";

  w.engine.find("Canvas/Under")->get<engine::Button>()->interactable = false;
  tapAt(w, {175, 175});
  EXPECT_EQ(under, 2);

  // A release away from the pressed widget is no tap.
  w.engine.find("Canvas/Under")->get<engine::Button>()->interactable = true;
  // The press lands on "Under", but the release is at canvas unit 40, outside its 300 to 700.
  w.engine.input().queuePointer({engine::PointerEvent::Phase::Down, {175, 175}});
  w.engine.input().queuePointer({engine::PointerEvent::Phase::Up, {20, 20}});
  w.frames(1);
  EXPECT_EQ(under, 2);
}
