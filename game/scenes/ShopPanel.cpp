// The shop: a cart button that opens a card with one row per product. Each row's price button is a
// purchase button; its title, description and price come from the store once it is up.
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServicePanels.h"
#include "game/services/PurchaseButton.h"
#include "game/services/ServiceText.h"

namespace atlas {

using namespace kit;

namespace {
constexpr float kRowHeight = 250.0f;
constexpr float kRowGap = 30.0f;
constexpr glm::vec4 kPriceButton{0.16f, 0.68f, 0.36f, 1.0f};
}  // namespace

engine::Object& buildShopPanel(engine::Object& canvas, glm::vec2 opener) {
  engine::Engine& e = canvas.engine();
  engine::Resources& res = e.resources();
  const std::vector<std::string> products = e.settings().getStrings("shop.products");
  const std::vector<std::string> icons = e.settings().getStrings("shop.icons");

  SoundCaller& sound = soundOf(canvas);
  engine::Object& shop = rect(canvas, "Shop", anchors::stretch, {0, 0}, {0, 0}).object();
  auto& open = kit::button(
      canvas, "ShopButton", anchors::topRight, opener, {150, 150}, colors::panel,
      [&shop, &sound] {
        shop.setActive(true);
        sound.play(sounds::PanelOpen);
      },
      75);
  picture(open.object(), "Icon", anchors::center, {0, 0}, {90, 90}, res.picture("Icons/cart")).color = colors::player;
  shop.setSiblingIndex(canvas.childCount());  // over the opener and whatever the canvas holds

  image(shop, "Shade", anchors::stretch, {0, 0}, {0, 0}, colors::shade);
  const float listHeight = static_cast<float>(products.size()) * (kRowHeight + kRowGap);
  auto& card = image(shop, "Card", anchors::center, {0, 0}, {960, listHeight + 220}, colors::panel, 60);
  card.shadowOffset = {0, -12};
  card.shadowOpacity = 0.3f;
  engine::Object& c = card.object();
  localized(c, "Title", anchors::top, {0, -50}, {700, 110}, UiText::shopTitle, {.size = 76, .bold = true});
  auto& close = kit::button(
      c, "Close", anchors::topRight, {-30, -30}, {110, 110}, colors::panelSoft,
      [&shop, &sound] {
        shop.setActive(false);
        sound.play(sounds::PanelClose);
      },
      55);
  picture(close.object(), "Icon", anchors::center, {0, 0}, {60, 60}, res.picture("Icons/close")).color = colors::ink;

  for (size_t i = 0; i < products.size(); ++i) {
    const float y = -190.0f - static_cast<float>(i) * (kRowHeight + kRowGap);
    auto& row = image(c, products[i], anchors::top, {0, y}, {880, kRowHeight}, colors::panelSoft, 40);
    row.raycastTarget = false;
    engine::Object& r = row.object();
    picture(r, "Icon", anchors::left, {30, 0}, {150, 150}, res.picture(i < icons.size() ? icons[i] : "Icons/gift"));
    auto& title = label(r, "Title", anchors::topLeft, {210, -30}, {380, 80}, "",
                        {.size = 50, .bold = true, .align = engine::Text::Align::Left, .minSize = 34});
    // Until the store is up, the row says that the shop is not available.
    auto& desc = label(r, "Desc", anchors::topLeft, {210, -110}, {390, 110}, serviceText(UiText::shopUnavailable),
                       {.size = 34, .color = colors::inkSoft, .align = engine::Text::Align::TopLeft});
    auto& buy = kit::button(r, "Buy", anchors::right, {-30, 0}, {250, 130}, kPriceButton, {}, 65);
    auto& price = label(buy.object(), "Price", anchors::stretch, {0, 0}, {-20, 0}, "…",
                        {.size = 48, .color = colors::white, .bold = true, .minSize = 30});
    auto& purchase = buy.object().add<PurchaseButton>();
    purchase.id = products[i];
    purchase.title = &title;
    purchase.desc = &desc;
    purchase.price = &price;
    buy.onClick = [&purchase, &sound] {
      sound.play(sounds::ButtonTap);
      purchase.InitPurchase();
    };
  }
  shop.setActive(false);
  return shop;
}

}  // namespace atlas
