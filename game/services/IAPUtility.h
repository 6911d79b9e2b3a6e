#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/ProductCatalog.h"
#include "engine/platform/PurchaseService.h"

namespace atlas {

class IAPManager;

// The purchase service's listener, made and owned by the IAPManager: it loads the catalogue, starts
// the service, and credits a completed purchase's payout to the player. `available` lets one purchase
// run at a time. A store that fails to start is tried again after 2, 4, 8 ... 64 seconds.
class IAPUtility : public engine::PurchaseListener {
 public:
  explicit IAPUtility(IAPManager& owner) : owner_(owner) {}
  ~IAPUtility() override;

  engine::PurchaseController* controller = nullptr;  // set once the store is up
  bool available = false;                            // a purchase may start now
  static IAPUtility* instance;
  // Raised with the product's id once a purchase has been credited and answered complete.
  engine::Event<const std::string&> purchased;

  // Becomes `instance`, loads the catalogue (assets/catalog.json) and starts purchasing.
  void Setup();
  // available = !toggle.
  void LockButtons(bool toggle);

  void OnInitializeFailed(engine::InitializationFailureReason reason) override;
  // Credits the first payout of the product. Complete only once the credit is in the save; a payout
  // that cannot be read credits nothing, is logged as a content error and stays Pending, so the store
  // delivers it again once the catalogue is mended.
  engine::PurchaseProcessingResult ProcessPurchase(const engine::CatalogProduct& product) override;
  void OnPurchaseFailed(const engine::CatalogProduct& product, engine::PurchaseFailureReason reason) override;
  void OnInitialized(engine::PurchaseController& controller) override;

  int failedStarts() const { return failedStarts_; }
  // A product of the catalogue loaded at set-up, whether or not the store is up yet; null if none.
  const engine::CatalogProduct* product(std::string_view id) const { return catalog.find(id); }

 private:
  void InitializePurchasing();

  IAPManager& owner_;
  engine::ProductCatalog catalog;
  std::vector<engine::CatalogProduct> m_Builder;
  int failedStarts_ = 0;
};

}  // namespace atlas
