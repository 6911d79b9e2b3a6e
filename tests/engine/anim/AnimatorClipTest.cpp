/*
 * Plays small clips in a headless scene, frame by frame, and compares the objects' values with
 * results worked out by hand. An animator starts its initial state on its first frame and counts
 * that frame's time, while a state reached through a transition stands at time 0 in the frame it
 * is entered. The expected numbers and step counts rest on this, so reaching a given clip time
 * often takes one step more than the time suggests. Several tests share the popup controller; the
 * others build a clip for the one rule they check.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/anim/AnimScene.h"

using animtest::AnimScene;
using animtest::Names;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimProperty;
using engine::Ease;

namespace {

// A popup: "In" shows the panel, slides it up into place and pops it, and fades its icon in; "Out"
// hides it again.
std::shared_ptr<const AnimatorController> popup() {
  // An ease given with a key shapes the stretch from that key to the next, so the slide and the
  // pop ease over 0.5 s while the fade, with none given, runs linearly to 0.25 s.
  AnimationClip in;
  in.track("Panel", AnimProperty::Active).key(0, 1);
  in.track("Panel", AnimProperty::AnchoredPosition).key(0, {0, -1000}, Ease::OutCubic).key(0.5f, {0, 0});
  in.track("Panel", AnimProperty::Scale).key(0, 0.6f, Ease::OutBack).key(0.5f, 1);
  in.track("Panel/Icon", AnimProperty::Alpha).key(0, 0).key(0.25f, 1);
  AnimationClip out;
  // Active holds its old value until the next key is reached. The exit time of 1 stands for the
  // whole clip, so Leaving gives way to Hidden in the same frame that hides the panel.
  out.track("Panel", AnimProperty::Active).key(0, 1).key(0.25f, 0);
  return AnimatorController::Builder("Popup")
      .trigger("In")
      .trigger("Out")
      .state("Hidden")
      .state("Shown", in)
      .state("Leaving", out)
      .transition("Hidden", "Shown")
      .on("In")
      .transition("Shown", "Leaving")
      .on("Out")
      .transition("Leaving", "Hidden")
      .exitTime(1)
      .build();
}

// A component with a designer-animated value, as a group's opacity.
struct Group : engine::ComponentT<Group> {
  float opacity = 1;
  // Writes only `opacity`; for other names it returns false and changes nothing.
  bool setAnimatedValue(std::string_view name, float v) override {
    if (name != "opacity") return false;
    opacity = v;
    return true;
  }
};

}  // namespace

TEST(AnimatorClip, AStateMovesFadesAndShowsAChildOverTimeWithItsEasing) {
  AnimScene s;
  auto& a = s.animate(popup());
  s.step();
  a.setTrigger("In");
  s.step();
  ASSERT_TRUE(s.panel->activeSelf()) << "shown in the very frame the state is entered";

  // Worked example for 0.125 s: a quarter of the 0.5 s slide has passed, out-cubic leaves 0.75^3 =
  // 0.421875 of the way, and -1000 times that is -421.875.
  struct Row {
    float time, y, scale, iconAlpha;
  };
  // y: out-cubic from -1000; scale: out-back from 0.6 (overshoots past 1); alpha: linear over 0.25 s.
  const Row rows[] = {
      {0.0f, -1000.0f, 0.6f, 0.0f},      {0.125f, -421.875f, 0.926964f, 0.5f},
      {0.25f, -125.0f, 1.035079f, 1.0f}, {0.375f, -15.625f, 1.025655f, 1.0f},
      {0.5f, 0.0f, 1.0f, 1.0f},          {0.75f, 0.0f, 1.0f, 1.0f},
  };
  float at = 0;
  for (const Row& r : rows) {
    // Frames of 1/8 s add up exactly in a float, so `at` meets each row's time without drift: the
    // row at 0 takes no step, the one at 0.75 takes two.
    for (; at < r.time; at += 0.125f) s.step();
    const auto* rect = s.panel->rectTransform();
    EXPECT_NEAR(rect->anchoredPosition.y, r.y, 1e-3f) << "at " << r.time;
    EXPECT_NEAR(s.panel->transform().localScale().x, r.scale, 1e-5f) << "at " << r.time;
    EXPECT_FLOAT_EQ(s.panel->transform().localScale().z, s.panel->transform().localScale().x);
    EXPECT_NEAR(s.icon->get<engine::Image>()->color.a, r.iconAlpha, 1e-6f) << "at " << r.time;
    EXPECT_FLOAT_EQ(a.stateTime(), r.time);
  }

  a.setTrigger("Out");
  s.steps(2);
  EXPECT_TRUE(s.panel->activeSelf()) << "a show/hide steps: still shown until its key at 0.25 s";
  s.step();
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_EQ(s.entered, (Names{"Hidden", "Shown", "Leaving", "Hidden"}));
}

TEST(AnimatorClip, EachPropertyWritesOnlyThePartItNames) {
  AnimScene s;
  s.icon->transform().setLocalEulerAngles({10, 20, 0});
  s.icon->get<engine::Image>()->color = {1, 1, 1, 0.25f};
  engine::Object& mesh = s.root->createChild("Mesh");
  mesh.transform().setLocalPosition({0, 0, 7});
  auto& group = s.root->add<Group>();

  // Each track has a single key at 0, so one frame is enough to apply them. No track makes the
  // hidden panel active, yet its values and its icon's are still written.
  AnimationClip c;
  c.track("Mesh", AnimProperty::Position).key(0, {3, 4});
  c.track("Mesh", AnimProperty::Scale).key(0, {1, 2, 3});
  c.track("Panel/Icon", AnimProperty::Rotation).key(0, {45});
  c.track("Panel/Icon", AnimProperty::Color).key(0, {1, 0, 0});
  c.track("Panel", AnimProperty::Size).key(0, {300, 120});
  c.track("Panel", AnimProperty::FillAmount).key(0, 0.5f);
  c.value("", "opacity").key(0, 0.25f);
  s.animate(AnimatorController::Builder("Parts").state("Set", c).build());
  s.step();

  EXPECT_EQ(mesh.transform().localPosition(), glm::vec3(3, 4, 7)) << "two values keep z";
  EXPECT_EQ(mesh.transform().localScale(), glm::vec3(1, 2, 3));
  const glm::vec3 e = s.icon->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3f);
  EXPECT_NEAR(e.y, 20, 1e-3f);
  EXPECT_NEAR(e.z, 45, 1e-3f) << "one value turns about z and keeps x and y";
  EXPECT_EQ(s.icon->get<engine::Image>()->color, glm::vec4(1, 0, 0, 0.25f)) << "three values keep the opacity";
  EXPECT_EQ(s.panel->rectTransform()->sizeDelta, glm::vec2(300, 120));
  EXPECT_FLOAT_EQ(s.panel->get<engine::Image>()->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(group.opacity, 0.25f);
  EXPECT_EQ(s.warnings(""), 0u);
}

TEST(AnimatorClip, ALoopingClipWrapsAndFollowsItsSpeedParameter) {
  AnimScene s;
  AnimationClip spin;
  spin.track("", AnimProperty::Position).key(0, {0, 0, 0}).key(1, {100, 0, 0});
  // Speed and parameter multiply: 0.5 * 1 moves the clip by 0.0625 in the first frame, giving x =
  // 6.25, and 0.5 * 4 moves it by 0.25 in each later one. Four of those make exactly one round, so
  // x comes back to 6.25.
  auto& a = s.animate(AnimatorController::Builder("World")
                          .floatParameter("spd", 1)
                          .state("Spin", spin)
                          .loop()
                          .speed(0.5f, "spd")
                          .build());
  s.step();
  EXPECT_FLOAT_EQ(s.root->transform().localPosition().x, 6.25f);
  a.setFloat("spd", 4);  // twice as fast as written
  s.steps(4);            // 0.0625 + 4 * 0.25 of the clip
  EXPECT_NEAR(s.root->transform().localPosition().x, 6.25f, 1e-4f) << "wrapped past the end";
  EXPECT_FLOAT_EQ(a.stateTime(), 0.625f) << "the state's own time is game time";
}

TEST(AnimatorClip, AFinishedClipNoLongerOverridesTheGame) {
  AnimScene s;
  auto& a = s.animate(popup());
  a.setTrigger("In");
  // One step enters Shown and five more bring it to 0.625 s, past the last key at 0.5 s, so the
  // clip has written the position for the last time.
  s.steps(6);
  ASSERT_EQ(s.panel->rectTransform()->anchoredPosition, glm::vec2(0, 0));
  s.panel->rectTransform()->anchoredPosition = {50, 60};  // the game moves the plate itself
  s.steps(3);
  EXPECT_EQ(s.panel->rectTransform()->anchoredPosition, glm::vec2(50, 60));
  EXPECT_EQ(a.currentState(), "Shown");
}

TEST(AnimatorClip, ASwitchedOffAnimatorKeepsItsValuesAndResumesWhereItStood) {
  AnimScene s;
  auto& a = s.animate(popup());
  a.setTrigger("In");
  s.steps(2);  // 0.125 s into Shown
  const glm::vec2 held = s.panel->rectTransform()->anchoredPosition;
  a.setEnabled(false);
  a.setTrigger("Out");
  s.steps(8);
  EXPECT_EQ(s.panel->rectTransform()->anchoredPosition, held);
  EXPECT_EQ(a.currentState(), "Shown");
  EXPECT_FLOAT_EQ(a.stateTime(), 0.125f);

  a.setEnabled(true);
  // The frame first moves Shown from 0.125 s to 0.25 s, half the slide, where y is -1000 * 0.5^3 =
  // -125, and then takes the trigger. Leaving has no position track, so that value stays.
  s.step();
  EXPECT_EQ(a.currentState(), "Leaving") << "the trigger fired while off is taken by the first evaluation after";
  EXPECT_NEAR(s.panel->rectTransform()->anchoredPosition.y, -125.0f, 1e-3f) << "Shown advanced once more on the way";
}

TEST(AnimatorClip, TracksWithoutATargetAreReportedOnceAndSkipped) {
  AnimScene s;
  AnimationClip c;
  c.track("Panel/Gone", AnimProperty::Alpha).key(0, 0);
  c.track("Panel/Icon", AnimProperty::FillAmount).key(0, 0);  // the icon is an image: fine
  c.track("", AnimProperty::FillAmount).key(0, 0);            // the root has no image
  c.value("Panel", "opacity").key(0, 0);                      // no component takes it
  c.track("Panel", AnimProperty::Active).key(0, 1);
  // Both states play the same clip and Again is fired twice, so a report repeated for each state
  // or entry would push the counts below past 1.
  auto& a = s.animate(AnimatorController::Builder("Broken")
                          .trigger("Again")
                          .state("One", c)
                          .state("Two", c)
                          .transition("*", "Two")
                          .on("Again")
                          .build());
  s.step();
  a.setTrigger("Again");
  s.steps(2);
  a.setTrigger("Again");
  s.step();
  EXPECT_EQ(s.warnings("'Broken' on 'Root': there is no object 'Panel/Gone' under 'Root'"), 1u);
  EXPECT_EQ(s.warnings("'Root' has no Image for its fillAmount track"), 1u);
  EXPECT_EQ(s.warnings("no component of 'Panel' takes the value 'opacity'"), 1u);
  EXPECT_EQ(s.warnings("Panel/Icon"), 0u);
  EXPECT_TRUE(s.panel->activeSelf()) << "the good tracks still play";
  EXPECT_FLOAT_EQ(s.icon->get<engine::Image>()->fillAmount, 0.0f);
}

TEST(AnimatorClip, ATargetDestroyedDuringPlayIsLetGo) {
  AnimScene s;
  auto& a = s.animate(popup());
  a.setTrigger("In");
  s.step();
  // The icon's fade lasts until 0.25 s, so its track is still playing when its target goes; the
  // panel's own tracks must carry on to half the slide.
  s.icon->destroy();
  s.steps(2);
  EXPECT_NEAR(s.panel->rectTransform()->anchoredPosition.y, -125.0f, 1e-3f);
  EXPECT_EQ(s.world.engine.find("Root/Panel/Icon"), nullptr);
}

TEST(AnimatorClip, ACopiedObjectPlaysTheSharedControllerAfresh) {
  AnimScene s;
  auto& a = s.animate(popup());
  a.setTrigger("In");
  a.setTrigger("In");
  s.steps(6);  // the original's panel has arrived
  ASSERT_EQ(a.currentState(), "Shown");

  // The original has entered two states and been triggered twice by now. The copy shares its
  // controller but takes over neither the current state nor the fired triggers.
  engine::Object& copy = s.world.engine.instantiate(*s.root);
  auto* b = copy.get<engine::Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->controller(), a.controller());
  EXPECT_EQ(b->currentState(), "") << "not started yet";
  EXPECT_TRUE(b->drainFiredTriggers().empty());
  s.step();
  EXPECT_EQ(b->currentState(), "Hidden");
  b->setTrigger("In");
  s.step();
  engine::Object* copyPanel = copy.find("Panel");
  EXPECT_NEAR(copyPanel->rectTransform()->anchoredPosition.y, -1000.0f, 1e-3f) << "it drives the copy's own panel";
  EXPECT_NEAR(s.panel->rectTransform()->anchoredPosition.y, 0.0f, 1e-3f) << "and leaves the original's alone";
  // The copied callback still points at the same scene helper, so both animators add to one list.
  EXPECT_EQ(s.entered, (Names{"Hidden", "Shown", "Hidden", "Shown"})) << "the callback is copied with the animator";
}
