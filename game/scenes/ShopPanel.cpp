// The shop: a cart button that opens a card with one row per product. Each row's price button is a
// purchase button; its title, description and price come from the store once it is up. A row whose
// product gives lives alone carries a "full" tag, which the host shows while the lives are full.
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/scenes/PanelDoors.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServicePanels.h"
#include "game/services/IAPUtility.h"
#include "game/services/Payout.h"
#include "game/services/PurchaseButton.h"
#include "game/services/ServiceText.h"

namespace atlas {

using namespace kit;

namespace {
constexpr float kRowHeight = 230.0f;
constexpr float kRowGap = 24.0f;
// The card stands a little below the middle, clear of the menu's bars above and its buttons below.
constexpr glm::vec2 kCardCentre{0.0f, -20.0f};
constexpr glm::vec4 kPriceButton{0.16f, 0.68f, 0.36f, 1.0f};

// Whether the catalogue's product `id` gives lives and nothing else.
bool sellsLives(const std::string& id) {
  const IAPUtility* util = IAPUtility::instance;
  const engine::CatalogProduct* product = util ? util->product(id) : nullptr;
  if (!product || product->payouts.empty()) return false;
  const std::optional<PayoutCredit> credit = parsePayout(product->payouts.front().data);
  return credit && credit->livesOnly();
}

// The tag hung over the top edge of a life row's price button.
void fullTag(engine::Object& buy) {
  auto& full = image(buy, "Full", anchors::top, {0, 36}, {250, 52}, colors::panelSoft, 26);
  full.raycastTarget = false;
  full.shadowOffset = {0, -3};
  full.shadowOpacity = 0.2f;
  localized(full.object(), "Label", anchors::stretch, {0, 0}, {-16, -6}, UiText::shopLivesFull,
            {.size = 32, .color = colors::inkSoft, .bold = true, .minSize = 20});
  full.object().setActive(false);
}

}  // namespace

ShopPanel buildShopPanel(const PanelHost& host) {
  engine::Engine& e = host.layer->engine();
  engine::Resources& res = e.resources();
  const std::vector<std::string> products = e.settings().getStrings("shop.products");
  const std::vector<std::string> icons = e.settings().getStrings("shop.icons");

  ShopPanel built;
  SoundCaller& sound = *host.sound;
  engine::Object& shop = rect(*host.layer, "Shop", anchors::stretch, {0, 0}, {0, 0}).object();
  built.panel = &shop;
  panelOpener(host, "ShopButton", res.picture("Icons/cart"), colors::player, shop);
  const std::function<void()> close = panelCloser(host, shop);

  image(shop, "Shade", anchors::stretch, {0, 0}, {0, 0}, colors::shade);
  const float listHeight = static_cast<float>(products.size()) * (kRowHeight + kRowGap);
  auto& card = image(shop, "Card", anchors::center, kCardCentre, {960, listHeight + 220}, colors::panel, 60);
  card.shadowOffset = {0, -12};
  card.shadowOpacity = 0.3f;
  engine::Object& c = card.object();
  localized(c, "Title", anchors::top, {0, -50}, {700, 110}, UiText::shopTitle, {.size = 76, .bold = true});
  panelCloseButton(c, close);

  for (size_t i = 0; i < products.size(); ++i) {
    const float y = -190.0f - static_cast<float>(i) * (kRowHeight + kRowGap);
    auto& row = image(c, products[i], anchors::top, {0, y}, {880, kRowHeight}, colors::panelSoft, 40);
    row.raycastTarget = false;
    engine::Object& r = row.object();
    picture(r, "Icon", anchors::left, {30, 0}, {150, 150}, res.picture(i < icons.size() ? icons[i] : "Icons/gift"));
    auto& title = label(r, "Title", anchors::topLeft, {210, -26}, {370, 80}, "",
                        {.size = 50, .bold = true, .align = engine::Text::Align::Left, .minSize = 34});
    // Until the store is up, the row says that the shop is not available.
    auto& desc = label(r, "Desc", anchors::topLeft, {210, -104}, {370, 110}, serviceText(UiText::shopUnavailable),
                       {.size = 34, .color = colors::inkSoft, .align = engine::Text::Align::TopLeft});
    auto& buy = kit::button(r, "Buy", anchors::right, {-30, 0}, {250, 130}, kPriceButton, {}, 65);
    if (sellsLives(products[i])) {
      fullTag(buy.object());
      built.lifeButtons.push_back(&buy);
    }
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
  // The player came for what was bought: the shop makes way for it once it is credited.
  if (IAPUtility* util = IAPUtility::instance) util->purchased.add(shop, [close](const std::string&) { close(); });
  shop.setActive(false);
  return built;
}

}  // namespace atlas
