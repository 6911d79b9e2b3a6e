#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/ProductCatalog.h"

namespace engine {

class Object;

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
// What the game answers for a delivered purchase: Complete consumes it; Pending keeps it with the store,
// which delivers it again at the next start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

const char* reasonName(InitializationFailureReason reason);
const char* reasonName(PurchaseFailureReason reason);
// The reason with this name (as reasonName writes it), or false.
bool parseReason(std::string_view name, PurchaseFailureReason& out);

// The store once it is up: its products and the way to buy them.
class PurchaseController {
 public:
  virtual ~PurchaseController() = default;
  virtual const std::vector<CatalogProduct>& products() const = 0;
  // The product with this id, or null.
  virtual const CatalogProduct* withId(std::string_view id) const = 0;
  // Starts buying; the answer comes to the listener as ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const CatalogProduct& product) = 0;
  // Consumes a purchase that was answered Pending.
  virtual void ConfirmPendingPurchase(const CatalogProduct& product) = 0;
};

// Who hears from the store. Every call comes on the main thread, from the service's update().
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const CatalogProduct& product) = 0;
  virtual void OnPurchaseFailed(const CatalogProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(PurchaseController& controller) = 0;
};

// The in-app purchase service.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // Starts the store with the products of `configuration`; the answer (OnInitialized or
  // OnInitializeFailed) comes later. A store that failed may be started again. The listener is called
  // only while `owner` lives.
  virtual void initialise(const Object& owner, PurchaseListener& listener,
                          std::vector<CatalogProduct> configuration) = 0;
  // Once a frame, with the frame's real duration: due answers are given here.
  virtual void update(float realSeconds) = 0;
};

}  // namespace engine
