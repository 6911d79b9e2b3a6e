// The small components of the statistics panel: the sliding list with its inertia and border pull, the
// culling of rows out of view, and the trophy kept under a point of the screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ListCulling.h"
#include "game/menu/SlidingUIList.h"
#include "game/menu/StatTrophy.h"
#include "game/presentation/ScreenPlacement.h"
#include "game/scenes/SceneKit.h"
#include "tests/support/TestWorld.h"

namespace {

using testsupport::TestWorld;

// A view 1000 high on a 1080 x 1920 canvas with a list 3000 long hanging from its top.
struct ListWorld {
  TestWorld w;
  atlas::SlidingUIList* list = nullptr;
  engine::RectTransform* content = nullptr;
  // Builds the scene and runs one frame, so that the components have started before a test touches
  // them. The two flags switch inertia and the pull to the borders separately.
  explicit ListWorld(bool accelerating = true, bool correct = true) {
    w.scene("List", [&](engine::Scene& s) {
      engine::Object& canvas = atlas::kit::canvas(s, "Canvas", 0);
      auto& view = atlas::kit::rect(canvas, "View", atlas::kit::anchors::center, {0, 0}, {1000, 1000});
      content = &atlas::kit::rect(view.object(), "Content", atlas::kit::anchors::top, {0, 0}, {1000, 3000});
      list = &view.object().add<atlas::SlidingUIList>();
      list->objectToSlide = content;
      list->canvas = canvas.get<engine::Canvas>();
      list->accelerating = accelerating;
      list->correct.autoCorrect = correct;
      // The borders are points without size on the upper and lower edge of the view. The content
      // is 3000 long in a view of 1000, so its y may rest from 0 to 3000 - 1000 = 2000.
      list->correct.topBorder = &atlas::kit::rect(view.object(), "Top", atlas::kit::anchors::top, {0, 0}, {0, 0});
      list->correct.bottomBorder =
          &atlas::kit::rect(view.object(), "Bottom", atlas::kit::anchors::bottom, {0, 0}, {0, 0});
      // Rows start every 150 units and are 140 high, so row i covers 150i to 150i + 140 below the
      // top of the content.
      for (int i = 0; i < 20; ++i)
        atlas::kit::rect(content->object(), "Row" + std::to_string(i), atlas::kit::anchors::top, {0, -150.0f * i},
                         {1000, 140});
      view.object().add<atlas::ListCulling>().content = content;
    });
    w.frames(1);
  }
  // Only queues the event; a frame has to run before the list can follow it.
  void pointer(float y, engine::PointerEvent::Phase phase = engine::PointerEvent::Phase::Move) {
    w.engine.input().queuePointer({phase, {540.0f, y}});
  }
  float y() const { return content->anchoredPosition.y; }
};

TEST(SlidingList, FollowsThePointerInCanvasUnitsAndCoastsAfterRelease) {
  ListWorld l;
  // The press gets a frame of its own before Held, so that the drag is measured from 960.
  l.pointer(960, engine::PointerEvent::Phase::Down);
  l.w.frames(1);
  l.list->Held();
  // Five moves of 38.4 make 192, a tenth of 1920.
  for (int i = 1; i <= 5; ++i) {
    l.pointer(960 + 38.4f * i);
    l.w.frames(1);
  }
  EXPECT_NEAR(l.y(), 192.0f, 0.01f) << "a tenth of the screen's height moves it a tenth of the canvas";
  l.list->LetGo();
  // One frame is a sixtieth of a second, so 38.4 a frame is 2304 a second.
  EXPECT_NEAR(l.list->currentSpeed.y, 38.4f * 60.0f, 1.0f) << "the last frame's move, per second";
  l.w.frames(1);
  const float coasting = l.y();
  EXPECT_GT(coasting, 192.0f);
  l.w.seconds(3.0f);
  EXPECT_EQ(l.list->currentSpeed, glm::vec2(0.0f)) << "friction stops it below the least speed";
  EXPECT_GT(l.y(), coasting);
}

TEST(SlidingList, WithoutInertiaItStopsAtRelease) {
  ListWorld l(false);
  l.list->Held();
  l.pointer(1000);
  l.w.frames(1);
  l.list->LetGo();
  const float at = l.y();
  l.w.seconds(1.0f);
  EXPECT_EQ(l.y(), at);
}

TEST(SlidingList, APushPastTheBordersIsPulledBackToTheNearEdgeWithoutOvershoot) {
  struct Case {
    // The first start is 300 before the upper limit 0, the second 400 past the lower limit 2000,
    // and the third lies between them and must stay where it is.
    float from, to;
  } cases[] = {{-300.0f, 0.0f}, {2400.0f, 2000.0f}, {900.0f, 900.0f}};
  for (const Case& c : cases) {
    ListWorld l;
    l.content->anchoredPosition.y = c.from;
    float last = c.from;
    // 240 frames are four seconds, time enough to settle within 0.01 of the border.
    for (int i = 0; i < 240; ++i) {
      l.w.frames(1);
      // It moves one way only and never beyond its border.
      if (c.to > c.from) {
        EXPECT_GE(l.y(), last - 1e-3f);
      } else if (c.to < c.from) {
        EXPECT_LE(l.y(), last + 1e-3f);
      }
      EXPECT_TRUE(c.to >= c.from ? l.y() <= c.to + 1e-3f : l.y() >= c.to - 1e-3f) << l.y();
      last = l.y();
    }
    EXPECT_NEAR(l.y(), c.to, 0.01f) << "from " << c.from;
  }
}

TEST(SlidingList, OnlyRowsInViewAreShown) {
  // Inertia and border pull are off, so the list stays where the test puts it.
  ListWorld l(false, false);
  auto shown = [&](int i) { return l.content->object().child(static_cast<size_t>(i))->activeSelf(); };
  EXPECT_TRUE(shown(0));
  // Row 6 covers 900 to 1040 and crosses the view's lower edge at 1000; row 7 starts at 1050,
  // beyond it.
  EXPECT_TRUE(shown(6)) << "its top is in view";
  EXPECT_FALSE(shown(7));
  l.content->anchoredPosition.y = 1000.0f;
  // Rows are switched when a frame runs, not when the position is set.
  l.w.frames(1);
  // The view now covers 1000 to 2000. Row 5 ends at 890, row 6 at 1040, row 13 starts at 1950 and
  // row 14 at 2100.
  EXPECT_FALSE(shown(5));
  EXPECT_TRUE(shown(6)) << "its bottom is in view";
  EXPECT_TRUE(shown(13));
  EXPECT_FALSE(shown(14));
}

TEST(StatTrophy, MakesATrophyOnlyForTheFirstThreePlacesAndKeepsItUnderItself) {
  TestWorld w;
  atlas::StatTrophy* stat = nullptr;
  engine::Camera* cam = nullptr;
  w.scene("Trophy", [&](engine::Scene& s) {
    cam = &s.create("Camera").add<engine::Camera>();
    engine::Object& holder = s.create("Holder");
    // The trophy's parent is found by this tag, which has to match parentTag below.
    holder.setTag("Trophies");
    engine::Object& canvas = atlas::kit::canvas(s, "Canvas", 0);
    // Measured from the bottom left corner with the pivot in the middle, so the spot's centre is
    // the screen point (200, 300) checked at the end.
    auto& spot = atlas::kit::rect(canvas, "Spot", atlas::kit::anchors::bottomLeft, {200, 300}, {10, 10});
    spot.pivot = {0.5f, 0.5f};
    stat = &spot.object().add<atlas::StatTrophy>();
    stat->parentTag = "Trophies";
    stat->trophyScale = {2, 2, 2};
    for (int p = 1; p <= 3; ++p) {
      engine::Object& t = s.create("Template" + std::to_string(p));
      auto& pin = t.add<atlas::ScreenPlacement>();
      // A fixed depth of 8 in front of the camera, which comes back as the z of the screen point.
      pin.manualDepth = true;
      pin.depth = 8.0f;
      // The templates are switched off and serve only to be copied; place p uses entry p - 1 of
      // the list.
      t.setActive(false);
      stat->trophies.push_back(&t);
    }
  });
  w.frames(1);
  engine::Object* holder = w.engine.findWithTag("Trophies");
  // Places 4 and 0 lie just outside 1 to 3 on either side, and neither may make anything.
  stat->SetTrophy(4);
  stat->SetTrophy(0);
  EXPECT_EQ(holder->childCount(), 0u);
  stat->SetTrophy(2);
  ASSERT_EQ(holder->childCount(), 1u);
  engine::Object* made = holder->child(0);
  EXPECT_EQ(made->name(), "Template2");
  EXPECT_EQ(made->transform().localScale(), glm::vec3(2.0f));
  // The placement needs frames to bring the new trophy under the spot.
  w.frames(2);
  const glm::vec3 s = cam->worldToScreenPoint(made->transform().position());
  EXPECT_NEAR(s.x, 200.0f, 0.1f);
  EXPECT_NEAR(s.y, 300.0f, 0.1f);
  EXPECT_NEAR(s.z, 8.0f, 1e-3f);
}

}  // namespace
