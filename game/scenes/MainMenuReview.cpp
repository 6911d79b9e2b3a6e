// The store review of the desktop game: a dialog of our own over everything, asking for one to five
// stars.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/menu/ReviewDialog.h"
#include "game/scenes/MainMenuMotions.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/SceneKit.h"

namespace atlas {

using namespace kit;

// Builds the store review on a canvas of its own at layer 9, above the menu's 0 and the popups' 5,
// and returns it for the scene to put in the menu's wiring. A root over the whole screen carries
// both the ReviewDialog and the Animator, and the dim layer and the card hang under it. The
// buttons hold no logic: each tap goes straight to ChooseStars, RateNow or NotNow. The dialog in
// turn gets pointers to the star pictures, the rate button, the thanks page and the animator.
engine::ReviewService& buildReviewDialog(MenuBuild& b) {
  engine::Resources& res = b.engine.resources();
  engine::Object& canvas = kit::canvas(b.scene, "ReviewCanvas", 9);
  auto& root = rect(canvas, "ReviewDialog", anchors::stretch, {0, 0}, {0, 0});
  auto& dialog = root.object().add<ReviewDialog>();
  dialog.available = b.engine.settings().getBool("menu.reviewAvailable", true);
  dialog.litStar = colors::trophy;
  dialog.dimStar = {0.45f, 0.48f, 0.56f, 0.45f};

  // Dim and Card both start inactive, and popPanel at the end gets them by these names, so a
  // rename has to be made in both places.
  auto& dim = image(root.object(), "Dim", anchors::stretch, {0, 0}, {0, 0}, {0.05f, 0.08f, 0.18f, 0.0f});
  dim.object().setActive(false);
  auto& card = image(root.object(), "Card", anchors::center, {0, 60}, {940, 900}, colors::panel, 56);
  card.shadowOffset = {0, -12};
  card.shadowOpacity = 0.3f;
  card.object().setActive(false);
  picture(card.object(), "Trophy", anchors::top, {0, 80}, {190, 190}, res.picture("Icons/trophy"));
  localized(card.object(), "Title", anchors::top, {0, -130}, {860, 100}, UiText::reviewTitle,
            {.size = 68, .bold = true, .minSize = 38});
  localized(card.object(), "Prompt", anchors::top, {0, -230}, {860, 70}, UiText::reviewPrompt,
            {.size = 42, .color = colors::inkSoft, .minSize = 26});
  localized(card.object(), "Stars", anchors::top, {0, -318}, {860, 60}, UiText::rateDialogStars,
            {.size = 38, .bold = true, .minSize = 24});
  ReviewDialog* d = &dialog;
  for (int i = 1; i <= 5; ++i) {
    // The centres run from -320 in steps of 160, so star 3 stands at 0 and star 5 at 320. The
    // button's face has alpha 0: its 140 square is only there for the touch. The callback copies
    // i, so each star keeps its own number.
    auto& star = kit::button(
        card.object(), "Star" + std::to_string(i), anchors::top, {-320.0f + 160.0f * static_cast<float>(i - 1), -400},
        {140, 140}, {1, 1, 1, 0}, [d, i] { d->ChooseStars(i); }, 0);
    star.object().get<engine::Image>()->shadowOpacity = 0.0f;
    // Star i lands at index i - 1 of this list.
    dialog.stars.push_back(
        &picture(star.object(), "Icon", anchors::stretch, {0, 0}, {-10, -10}, res.picture("Icons/star")));
  }
  auto& rate = kit::button(
      card.object(), "RateNow", anchors::bottom, {0, 190}, {600, 150}, colors::player, [d] { d->RateNow(); }, 75);
  localized(rate.object(), "Label", anchors::stretch, {0, 0}, {-30, -20}, UiText::reviewRateNow,
            {.size = 60, .color = colors::white, .bold = true, .minSize = 32});
  dialog.rateButton = &rate;
  auto& later = kit::button(
      card.object(), "NotNow", anchors::bottom, {0, 50}, {600, 110}, colors::panelSoft, [d] { d->NotNow(); }, 55);
  localized(later.object(), "Label", anchors::stretch, {0, 0}, {-30, -16}, UiText::reviewNotNow,
            {.size = 46, .color = colors::inkSoft, .bold = true, .minSize = 28});
  // Created last among the card's children and stretched over all of it, so it covers the stars
  // and buttons once it is active.
  auto& thanks = image(card.object(), "Thanks", anchors::stretch, {0, 0}, {0, 0}, colors::panel, 56);
  localized(thanks.object(), "Text", anchors::center, {0, -40}, {860, 140}, UiText::commonThanks,
            {.size = 96, .color = colors::trophy, .bold = true, .minSize = 48, .outline = 6});
  thanks.object().setActive(false);
  dialog.thanks = &thanks.object();
  dialog.panel = &root.object().add<engine::Animator>(menumotions::popPanel("Dim", {"Card"}));
  return dialog;
}

}  // namespace atlas
