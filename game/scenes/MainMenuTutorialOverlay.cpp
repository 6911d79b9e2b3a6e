// The tutorial overlay: a veil (plain, or with a soft hole round the place being pointed at), the speech
// bubble, the pointing hand, and the three places the return tutorial points at: the statistics button,
// the lives and the spin button.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Spotlight.h"
#include "game/content/LocalizedText.h"
#include "game/content/UiText.h"
#include "game/menu/MainMenuManager.h"
#include "game/scenes/MainMenuMotions.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/SceneKit.h"

namespace atlas {
namespace {

using namespace kit;
namespace layout = menulayout;

constexpr glm::vec4 kVeil{0.05f, 0.09f, 0.16f, 0.62f};
constexpr float kHoleSize = 4800.0f;  // the spotlight's picture; its hole is kHoleShare of it across half

engine::RectTransform& anchorOver(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 at,
                                  glm::vec2 size) {
  auto& r = rect(parent, name, a, at, size);
  r.pivot = {0.5f, 0.5f};
  return r;
}

}  // namespace

void buildMenuTutorial(MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  engine::Object& canvas = kit::canvas(b.scene, "TutorialCanvas", 8);
  auto& root = rect(canvas, "Tutorial", anchors::stretch, {0, 0}, {0, 0});
  auto& overlay = rect(root.object(), "Overlay", anchors::stretch, {0, 0}, {0, 0});
  MainMenuManager::TutorialComponents& t = b.w.tutorial;

  // Both veils take every touch, so a tap that moves the tutorial on reaches nothing under it.
  auto& center = image(overlay.object(), "Center", anchors::stretch, {0, 0}, {0, 0}, kVeil);
  center.object().setActive(false);
  t.center = &center.object();
  auto& background = anchorOver(overlay.object(), "Background", anchors::center, layout::kGlobeCentre, {10, 10});
  auto& hole =
      picture(background.object(), "Hole", anchors::center, {0, 0}, {kHoleSize, kHoleSize}, art::spotlight(res));
  hole.preserveAspect = false;
  hole.raycastTarget = true;
  hole.object().setActive(false);
  t.background = &background;
  t.centerHole = &hole.object();

  // The speech bubble floats over the globe, clear of every place the hand points at.
  auto& bubble = image(overlay.object(), "Bubble", anchors::center, {0, 330}, {900, 260}, colors::panel, 48);
  bubble.raycastTarget = false;
  bubble.shadowOffset = {0, -10};
  bubble.shadowOpacity = 0.3f;
  auto& tip = image(bubble.object(), "Tip", anchors::bottom, {0, -22}, {60, 60}, colors::panel, 10);
  tip.raycastTarget = false;
  tip.object().transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
  picture(bubble.object(), "Plane", anchors::left, {30, 0}, {110, 110}, res.picture("Icons/plane"));
  auto& text = localized(bubble.object(), "Text", anchors::stretch, {70, 0}, {-210, -40}, UiText::tutorialSpin,
                         {.size = 46, .bold = true, .minSize = 28});
  t.text = text.object().get<LocalizedText>();
  t.text->text = &text;  // the tutorials set their texts before the label's first frame

  // The hand starts over the globe, where the spin tutorial swipes it.
  auto& handParent = anchorOver(overlay.object(), "HandParent", anchors::center, layout::kGlobeCentre, {10, 10});
  auto& hand =
      picture(handParent.object(), "Hand", anchors::center, {0, 0}, {190, 190}, res.picture("Icons/hand-pointer"));
  hand.object().rectTransform()->pivot = {0.35f, 0.9f};
  t.hand = &handParent.object().add<engine::Animator>(menumotions::hand(420.0f));
  t.handParent = &handParent;

  t.anchor1 = &anchorOver(overlay.object(), "Anchor1", anchors::bottom, layout::kStatButton,
                          {layout::kBottomRow, layout::kBottomRow});
  t.anchor2 = &anchorOver(overlay.object(), "Anchor2", anchors::top, layout::kHearts, {330, 110});
  t.anchor3 = &anchorOver(overlay.object(), "Anchor3", anchors::bottom, layout::kSpinGreen, {520, layout::kBottomRow});

  t.tutorial = &root.object().add<engine::Animator>(menumotions::overlay("Overlay", "Overlay/Bubble"));
}

}  // namespace atlas
