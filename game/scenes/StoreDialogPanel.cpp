// The test store's question: the product with its price on a card over a dimmed screen, Buy and Cancel.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServicePanels.h"
#include "game/services/StoreDialog.h"

namespace atlas {

using namespace kit;

namespace {
constexpr int kDialogSortOrder = 1500;  // over the scenes and the curtain, under an ad
// The same green as the price buttons in the shop panel; change both to keep them alike.
constexpr glm::vec4 kBuy{0.16f, 0.68f, 0.36f, 1.0f};
}  // namespace

// Makes two objects: one carries the StoreDialog and its sound, the other is the canvas with
// everything the player sees. The fixed texts are localized here, while the product's title,
// description and price start empty and are handed to the dialog to fill.
void buildStoreDialog(engine::Scene& scene) {
  engine::Object& view = scene.create("StoreQuestion");
  auto& sound = view.add<SoundCaller>();
  auto& dialog = view.add<StoreDialog>();
  // The dialog and the canvas must both survive scene changes: the buttons capture the dialog by
  // reference and the dialog is given pointers into the canvas, so losing either one would leave
  // the other pointing at a dead object.
  view.keepAcrossLoads();

  engine::Object& root = kit::canvas(scene, "PurchaseDialog", kDialogSortOrder);
  root.keepAcrossLoads();
  image(root, "Shade", anchors::stretch, {0, 0}, {0, 0}, {0, 0, 0, 0.55f});
  // The rows are placed by hand down the 980 high card. The price, for example, runs from 550 to
  // 650 below the top, and the note, 240 above the bottom and 60 high, begins at 680. A taller row
  // means moving those below it.
  auto& card = image(root, "Card", anchors::center, {0, 0}, {880, 980}, colors::panel, 60);
  card.shadowOffset = {0, -12};
  card.shadowOpacity = 0.3f;
  engine::Object& c = card.object();
  picture(c, "Icon", anchors::topLeft, {60, -45}, {100, 100}, scene.engine().resources().picture("Icons/cart")).color =
      colors::player;
  localized(c, "Store", anchors::topLeft, {180, -50}, {600, 90}, UiText::storeTestTitle,
            {.size = 44, .color = colors::inkSoft, .bold = true, .align = engine::Text::Align::Left});
  localized(c, "Question", anchors::top, {0, -190}, {800, 90}, UiText::storeConfirmPurchase,
            {.size = 52, .bold = true, .minSize = 36});
  auto& title = label(c, "Title", anchors::top, {0, -300}, {800, 100}, "", {.size = 60, .bold = true, .minSize = 40});
  auto& description = label(c, "Description", anchors::top, {0, -410}, {780, 130}, "",
                            {.size = 42, .color = colors::inkSoft, .minSize = 30});
  auto& price =
      label(c, "Price", anchors::top, {0, -550}, {700, 100}, "", {.size = 72, .color = colors::player, .bold = true});
  localized(c, "Note", anchors::bottom, {0, 240}, {800, 60}, UiText::storeNoRealMoney,
            {.size = 32, .color = colors::inkSoft, .minSize = 24});
  // Both buttons are 370 wide and sit 205 either side of the middle, so Cancel covers -390 to -20
  // and Buy 20 to 390, with a gap of 40 between them.
  auto& cancel = kit::button(
      c, "Cancel", anchors::bottom, {-205, 60}, {370, 140}, colors::panelSoft, [&dialog] { dialog.Cancel(); }, 70);
  localized(cancel.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::commonCancel,
            {.size = 54, .bold = true});
  auto& buy = kit::button(
      c, "Buy", anchors::bottom, {205, 60}, {370, 140}, kBuy, [&dialog] { dialog.Buy(); }, 70);
  localized(buy.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::shopBuy,
            {.size = 54, .color = colors::white, .bold = true});

  // Wired last, because every part has to exist before its address is taken. The dialog gets plain
  // pointers and does not own the widgets.
  StoreDialog::Parts parts;
  parts.screen = &root;
  parts.title = &title;
  parts.description = &description;
  parts.price = &price;
  parts.sound = &sound;
  dialog.wire(parts);
}

}  // namespace atlas
