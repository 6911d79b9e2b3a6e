// The simulated ad network's screen: a house ad for the game on a blue backdrop, with the countdown and
// the close button in the top right corner.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServicePanels.h"
#include "game/services/AdOverlay.h"

namespace atlas {

using namespace kit;

namespace {
constexpr int kAdSortOrder = 2000;  // above the loading curtain
constexpr glm::vec4 kBackdrop{0.09f, 0.22f, 0.52f, 1.0f};
constexpr glm::vec4 kCountdownDisc{0.0f, 0.0f, 0.0f, 0.45f};
}  // namespace

// Builds two separate objects: "AdScreen" with the overlay's logic and sound, and the canvas that
// the logic gets as parts.screen. Switching the canvas off therefore leaves the logic running.
// Both are kept across scene loads, because the overlay holds pointers into the canvas and the
// buttons hold a reference to the overlay.
void buildAdOverlay(engine::Scene& scene) {
  engine::Resources& res = scene.engine().resources();
  engine::Object& view = scene.create("AdScreen");
  auto& sound = view.add<SoundCaller>();
  auto& overlay = view.add<AdOverlay>();
  view.keepAcrossLoads();

  engine::Object& root = kit::canvas(scene, "AdOverlay", kAdSortOrder);
  root.keepAcrossLoads();
  image(root, "Backdrop", anchors::stretch, {0, 0}, {0, 0}, kBackdrop);
  localized(root, "Sponsor", anchors::topLeft, {40, -40}, {500, 70}, UiText::adTitle,
            {.size = 38, .color = {1, 1, 1, 0.75f}, .align = engine::Text::Align::Left});

  auto& card = image(root, "Card", anchors::center, {0, 40}, {900, 1300}, colors::panel, 70);
  card.shadowOffset = {0, -14};
  card.shadowOpacity = 0.3f;
  auto& sky = image(card.object(), "Sky", anchors::top, {0, -40}, {820, 700}, colors::sky, 50);
  sky.raycastTarget = false;
  // Picture, title and body start blank; their content comes from the house ads given to wire()
  // below.
  auto& art = picture(sky.object(), "Art", anchors::center, {0, 0}, {520, 520}, nullptr);
  // Heights count down from the card's top edge: the sky ends at 740, the title starts at 790, the
  // body runs from 910 to 1070 and the button from 1110 to 1250 of 1300. Making one taller means
  // moving those below it.
  auto& title =
      label(card.object(), "Title", anchors::top, {0, -790}, {820, 130}, "", {.size = 76, .bold = true, .minSize = 48});
  auto& body = label(card.object(), "Body", anchors::top, {0, -910}, {800, 160}, "",
                     {.size = 46, .color = colors::inkSoft, .minSize = 32});
  auto& play = kit::button(
      card.object(), "Play", anchors::bottom, {0, 50}, {620, 140}, colors::player, [&overlay] { overlay.Click(); }, 75);
  localized(play.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::adPlayNow,
            {.size = 64, .color = colors::white, .bold = true});

  auto& hint = label(root, "Hint", anchors::bottom, {0, 150}, {1000, 90}, "",
                     {.size = 46, .color = colors::white, .bold = true, .minSize = 30});

  // The count sits in a dark pill in the top right corner; a rewarded ad's longer count leaves the
  // corner to the close button, which it may use at any time.
  auto& pill = image(root, "Countdown", anchors::topRight, {-40, -40}, {130, 130}, kCountdownDisc, 65);
  pill.raycastTarget = false;
  // Stretched to the pill but 30 units narrower, so the digits have 100 of its 130 units and
  // shrink to size 30 at the least.
  auto& countdown = label(pill.object(), "Seconds", anchors::stretch, {0, 0}, {-30, 0}, "",
                          {.size = 56, .color = colors::white, .bold = true, .minSize = 30});
  // Has the same corner, offset and size as the pill, so the two cover each other unless one is
  // moved or hidden; the overlay gets both for that reason.
  auto& close = kit::button(
      root, "Close", anchors::topRight, {-40, -40}, {130, 130}, colors::white, [&overlay] { overlay.Close(); }, 65);
  picture(close.object(), "Icon", anchors::center, {0, 0}, {70, 70}, res.picture("Icons/close")).color = colors::ink;

  AdOverlay::Parts parts;
  parts.screen = &root;
  parts.art = &art;
  parts.title = &title;
  parts.body = &body;
  parts.countdown = &countdown;
  parts.countdownBox = pill.object().rectTransform();
  parts.close = &close;
  parts.hint = &hint;
  parts.sound = &sound;
  // Comes last, when every part exists. Each entry is one house ad: its picture, then the text ids
  // of its title and body.
  overlay.wire(parts, {{res.picture("Icons/globe"), UiText::adHouseTitle1, UiText::adHouseBody1},
                       {res.picture("Icons/trophy"), UiText::adHouseTitle2, UiText::adHouseBody2},
                       {res.picture("Icons/second-try"), UiText::adHouseTitle3, UiText::adHouseBody3}});
}

}  // namespace atlas
