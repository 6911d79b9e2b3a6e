/*
 * Stands between the store and the player's save. Setup loads the catalogue and asks the service
 * to start; the service answers with OnInitialized, which opens the shop, or OnInitializeFailed,
 * which schedules another try through the owner. Later each purchase ends in ProcessPurchase or
 * OnPurchaseFailed, and both set available again, the flag PurchaseButton clears when it starts a
 * purchase.
 */
#include "game/services/IAPUtility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/progress/PlayerData.h"
#include "game/services/Backoff.h"
#include "game/services/IAPManager.h"
#include "game/services/Payout.h"

namespace atlas {

IAPUtility* IAPUtility::instance = nullptr;

IAPUtility::~IAPUtility() {
  if (instance == this) instance = nullptr;
}

void IAPUtility::Setup() {
  instance = this;
  // Without the file the catalogue stays empty, and the service is started with no products.
  if (auto json = owner_.engine().resources().json("catalog")) catalog = engine::ProductCatalog::fromJson(*json);
  for (const std::string& p : catalog.problems) engine::Log::error("Content error in the product catalogue: {}", p);
  available = false;
  InitializePurchasing();
}

void IAPUtility::InitializePurchasing() {
  engine::Log::info("Trying to init.");
  m_Builder = catalog.products;
  owner_.engine().purchases().initialise(owner_.object(), *this, m_Builder);
}

void IAPUtility::LockButtons(bool toggle) { available = !toggle; }

void IAPUtility::OnInitialized(engine::PurchaseController& c) {
  controller = &c;
  available = true;
  // The back-off counts failures in a row, so a start that works resets it.
  failedStarts_ = 0;
  engine::Log::info("INITIALIZED");
}

void IAPUtility::OnInitializeFailed(engine::InitializationFailureReason reason) {
  ++failedStarts_;
  // The count is raised first, so the first failure waits 2 seconds and the third 2^3 = 8.
  const float delay = backoffSeconds(failedStarts_);
  engine::Log::warning("The store did not start ({}); trying again in {} s", engine::reasonName(reason), delay);
  owner_.retryAfter(delay, [this] { InitializePurchasing(); });
}

engine::PurchaseProcessingResult IAPUtility::ProcessPurchase(const engine::CatalogProduct& product) {
  // Reopens the shop before any of the returns below, so a purchase left Pending does not keep the
  // buttons locked.
  available = true;
  std::string why = "the product has no payout";
  std::optional<PayoutCredit> credit;
  if (!product.payouts.empty()) credit = parsePayout(product.payouts.front().data, &why);
  if (!credit) {
    engine::Log::error(
        "Content error in the product catalogue: \"{}\": {}; nothing was credited and the purchase "
        "stays with the store until the catalogue is mended",
        product.id, why);
    return engine::PurchaseProcessingResult::Pending;
  }
  PlayerData* player = PlayerData::instance;
  if (!player) {
    engine::Log::error("The purchase of \"{}\" came before the saved progress was loaded; it stays with the store",
                       product.id);
    return engine::PurchaseProcessingResult::Pending;
  }
  engine::Prefs& save = owner_.engine().prefs();
  // A failed save shows only in this counter, so it is read before and after the credit. If it
  // goes from 2 to 3, the purchase is answered Pending.
  const int failedBefore = save.failedWrites();
  player->AddJoker(credit->ids, credit->amounts);
  if (save.failedWrites() != failedBefore) {
    engine::Log::error("The credit of \"{}\" could not be saved; the purchase stays with the store", product.id);
    return engine::PurchaseProcessingResult::Pending;
  }
  owner_.engine().analytics().event("purchase", {{"product", product.id}});
  // Raised after the credit has been saved, so listeners already find the new amounts.
  purchased.raise(product.id);
  return engine::PurchaseProcessingResult::Complete;
}

void IAPUtility::OnPurchaseFailed(const engine::CatalogProduct& product, engine::PurchaseFailureReason reason) {
  available = true;
  engine::Log::info("The purchase of \"{}\" did not go through: {}", product.id, engine::reasonName(reason));
}

}  // namespace atlas
