// The group components: one opacity, one touch flag and one scale for a whole user-interface group.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/ChildrenOpacity.h"
#include "game/presentation/ChildrenRaycast.h"
#include "game/presentation/ChildrenScale.h"
#include "tests/support/TestWorld.h"

namespace atlas {
namespace {

// A panel with its own image and a label, a row with an image, and in the row an icon with a label:
//   Panel (image) / Label (text), Panel / Row (image) / Icon (image) / Caption (text)
struct Panel {
  engine::Object* panel = nullptr;
  engine::Object* row = nullptr;
  engine::Object* icon = nullptr;
  engine::Image* panelImage = nullptr;
  engine::Image* rowImage = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* label = nullptr;
  engine::Text* caption = nullptr;
};

engine::Object& element(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.createChild(name);
  o.add<engine::RectTransform>();
  return o;
}

engine::Image& img(engine::Object& o, float alpha) {
  auto& i = o.add<engine::Image>();
  i.color = {0.2f, 0.4f, 0.6f, alpha};
  return i;
}

Panel buildPanel(engine::Scene& s) {
  engine::Object& canvas = s.create("Canvas");
  canvas.add<engine::RectTransform>();
  canvas.add<engine::Canvas>();
  Panel p;
  p.panel = &element(canvas, "Panel");
  p.panelImage = &img(*p.panel, 1.0f);
  p.label = &element(*p.panel, "Label").add<engine::Text>();
  p.row = &element(*p.panel, "Row");
  p.rowImage = &img(*p.row, 1.0f);
  p.icon = &element(*p.row, "Icon");
  p.iconImage = &img(*p.icon, 1.0f);
  p.caption = &element(*p.icon, "Caption").add<engine::Text>();
  p.caption->color = {0.9f, 0.1f, 0.1f, 1.0f};
  return p;
}

TEST(ChildrenOpacity, TakesEveryWidgetBelowButItsOwnWithoutIncludeSelf) {
  testsupport::TestWorld w;
  Panel p;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    auto& group = p.panel->add<ChildrenOpacity>();
    group.opacity = 0.25f;
    group.includeSelf = false;
  });
  // At once when created, at every depth, only alpha.
  EXPECT_FLOAT_EQ(p.panelImage->color.a, 1.0f);
  for (const engine::Graphic* g :
       std::initializer_list<const engine::Graphic*>{p.label, p.rowImage, p.iconImage, p.caption})
    EXPECT_FLOAT_EQ(g->color.a, 0.25f);
  EXPECT_EQ(glm::vec3(p.caption->color), glm::vec3(0.9f, 0.1f, 0.1f));
  EXPECT_EQ(glm::vec3(p.iconImage->color), glm::vec3(0.2f, 0.4f, 0.6f));
  // Whatever else sets an alpha below it is set back on the next frame, and a hidden branch is left alone.
  p.iconImage->color.a = 0.8f;
  p.row->setActive(false);
  p.label->color.a = 0.9f;
  w.frames(1);
  EXPECT_FLOAT_EQ(p.label->color.a, 0.25f);
  EXPECT_FLOAT_EQ(p.iconImage->color.a, 0.8f);
  p.row->setActive(true);
  w.frames(1);
  EXPECT_FLOAT_EQ(p.iconImage->color.a, 0.25f);
}

TEST(ChildrenOpacity, AnExcludedObjectKeepsItsAlphaButNotItsChildren) {
  testsupport::TestWorld w;
  Panel p;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    auto& group = p.panel->add<ChildrenOpacity>();
    group.opacity = 0.5f;
    group.exclusions = {p.row, nullptr};
  });
  w.frames(1);
  EXPECT_FLOAT_EQ(p.panelImage->color.a, 0.5f);
  EXPECT_FLOAT_EQ(p.rowImage->color.a, 1.0f);
  EXPECT_FLOAT_EQ(p.iconImage->color.a, 0.5f);
  EXPECT_FLOAT_EQ(p.caption->color.a, 0.5f);
}

TEST(ChildrenOpacity, ANestedGroupLooksAfterItsOwnBranch) {
  testsupport::TestWorld w;
  Panel p;
  ChildrenOpacity* outer = nullptr;
  ChildrenOpacity* inner = nullptr;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    outer = &p.panel->add<ChildrenOpacity>();
    outer->opacity = 0.2f;
    inner = &p.row->add<ChildrenOpacity>();
    inner->opacity = 0.7f;
  });
  for (int i = 0; i < 3; ++i) {
    w.frames(1);
    EXPECT_FLOAT_EQ(p.panelImage->color.a, 0.2f);
    EXPECT_FLOAT_EQ(p.label->color.a, 0.2f);
    for (const engine::Graphic* g : std::initializer_list<const engine::Graphic*>{p.rowImage, p.iconImage, p.caption})
      EXPECT_FLOAT_EQ(g->color.a, 0.7f) << "frame " << i;
  }
}

TEST(ChildrenOpacity, AnAnimationFadesTheWholeGroup) {
  testsupport::TestWorld w;
  Panel p;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    p.panel->add<ChildrenOpacity>();
    engine::AnimationClip fade;
    fade.value("", "opacity").key(0, 1.0f).key(1.0f, 0.0f);
    p.panel->add<engine::Animator>(engine::AnimatorController::Builder("Fade").state("Fade", fade).build());
  });
  w.seconds(0.5f);
  EXPECT_NEAR(p.caption->color.a, 0.5f, 0.02f);
  EXPECT_NEAR(p.panelImage->color.a, 0.5f, 0.02f);
  w.seconds(0.6f);
  EXPECT_FLOAT_EQ(p.iconImage->color.a, 0.0f);
}

TEST(ChildrenRaycast, SwitchesTheTouchOfTheGroupWhenTheValueChanges) {
  testsupport::TestWorld w;
  Panel p;
  ChildrenRaycast* group = nullptr;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    p.label->raycastTarget = true;
    group = &p.panel->add<ChildrenRaycast>();
    group->raycastTarget = false;
    group->includeSelf = false;
  });
  EXPECT_TRUE(p.panelImage->raycastTarget) << "its own image is left alone";
  for (const engine::Graphic* g :
       std::initializer_list<const engine::Graphic*>{p.label, p.rowImage, p.iconImage, p.caption})
    EXPECT_FALSE(g->raycastTarget);
  // Set back and forth within one frame: nothing to apply.
  p.iconImage->raycastTarget = true;
  group->raycastTarget = true;
  group->raycastTarget = false;
  w.frames(1);
  EXPECT_TRUE(p.iconImage->raycastTarget);
  // A change is applied in the next frame, and only once.
  group->raycastTarget = true;
  w.frames(1);
  EXPECT_TRUE(p.caption->raycastTarget);
  p.caption->raycastTarget = false;
  w.frames(1);
  EXPECT_FALSE(p.caption->raycastTarget);
}

TEST(ChildrenScale, ScalesEveryElementOnlyWhenTheValueChanges) {
  testsupport::TestWorld w;
  Panel p;
  ChildrenScale* group = nullptr;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    group = &p.panel->add<ChildrenScale>();
    group->includeSelf = false;
  });
  // The same value again does nothing, even where something else has scaled an element.
  p.row->transform().setLocalScale(glm::vec3(2.0f));
  group->scale = 1.0f;
  w.frames(1);
  EXPECT_EQ(p.row->transform().localScale(), glm::vec3(2.0f));
  // Every element below takes the scale: a grandchild is drawn at a quarter of the group's size.
  group->scale = 0.5f;
  w.frames(1);
  EXPECT_EQ(p.panel->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(p.row->transform().localScale(), glm::vec3(0.5f));
  EXPECT_EQ(p.icon->transform().localScale(), glm::vec3(0.5f));
  EXPECT_NEAR(p.icon->transform().lossyScale().x / p.panel->transform().lossyScale().x, 0.25f, 1e-6f);
}

TEST(ChildrenScale, LeavesExcludedObjectsAndStartsWithItsValue) {
  testsupport::TestWorld w;
  Panel p;
  w.scene("Menu", [&](engine::Scene& s) {
    p = buildPanel(s);
    auto& group = p.panel->add<ChildrenScale>();
    group.scale = 0.8f;
    group.exclusions = {p.row};
  });
  EXPECT_EQ(p.panel->transform().localScale(), glm::vec3(0.8f));
  EXPECT_EQ(p.row->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(p.icon->transform().localScale(), glm::vec3(0.8f));
}

}  // namespace
}  // namespace atlas
