/*
 * Fills a shop button's labels from the store and starts its purchase when tapped. Both paths go
 * through IAPUtility::instance, looked up anew each time, because the button may exist before the
 * store is up.
 */
#include "game/services/PurchaseButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/platform/PurchaseService.h"
#include "engine/ui/Text.h"
#include "game/services/IAPUtility.h"
#include "game/services/ServiceText.h"

namespace atlas {

void PurchaseButton::created() { SetTexts(); }

void PurchaseButton::SetTexts() {
  const IAPUtility* listener = IAPUtility::instance;
  if (!listener || !listener->controller) {
    // Tries again every half second until the store is up; a product it does not know ends the
    // tries and leaves the labels as they are.
    startRoutine(setTextsLater());
    return;
  }
  const engine::CatalogProduct* product = listener->controller->withId(id);
  if (!product) return;
  const engine::ProductMetadata& m = product->metadataFor(playerLanguage());
  if (title) title->text = m.localizedTitle;
  if (desc) desc->text = m.localizedDescription;
  if (price) price->text = m.localizedPriceString;
}

engine::Routine PurchaseButton::setTextsLater() {
  co_await engine::wait(0.5f);
  SetTexts();
}

void PurchaseButton::InitPurchase() {
  IAPUtility* listener = IAPUtility::instance;
  if (!listener || !listener->available || !listener->controller) return;
  const engine::CatalogProduct* product = listener->controller->withId(id);
  if (!product) {
    // Nothing would ever answer a purchase of a product the store does not have, and the shop would
    // stay locked: the tap is refused instead.
    engine::Log::error("The shop button for \"{}\" names no product of the catalogue", id);
    return;
  }
  // Locked before the call, so that an answer arriving during it can unlock the shop again. In the
  // other order that unlock would be overwritten.
  listener->available = false;
  listener->controller->InitiatePurchase(*product);
}

void PurchaseButton::remap(const engine::CloneContext& ctx) {
  // A cloned button has to write to its own labels, not to those of the button it was copied from.
  title = ctx.map(title);
  desc = ctx.map(desc);
  price = ctx.map(price);
}

void PurchaseButton::inspect(nlohmann::json& out) const {
  out = {{"id", id},
         {"title", title ? nlohmann::json(title->text) : nlohmann::json()},
         {"desc", desc ? nlohmann::json(desc->text) : nlohmann::json()},
         {"price", price ? nlohmann::json(price->text) : nlohmann::json()}};
}

}  // namespace atlas
