/*
 * Maps the failure enums to their names and purchase failures back from names. parseReason()
 * compares against what reasonName() returns, so both directions share one spelling.
 */
#include "engine/platform/PurchaseService.h"

namespace engine {
namespace {
// The values parseReason() tries. A new PurchaseFailureReason has to be added here as well as to
// the switch, or its name will not be recognised.
constexpr PurchaseFailureReason kAllPurchaseFailures[] = {
    PurchaseFailureReason::PurchasingUnavailable, PurchaseFailureReason::ExistingPurchasePending,
    PurchaseFailureReason::ProductUnavailable,    PurchaseFailureReason::SignatureInvalid,
    PurchaseFailureReason::UserCancelled,         PurchaseFailureReason::PaymentDeclined,
    PurchaseFailureReason::DuplicateTransaction,  PurchaseFailureReason::Unknown};
}  // namespace

const char* reasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value that matches no enumerator, for example one made by a cast.
  return "Unknown";
}

const char* reasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

// The match is exact, including upper and lower case. When nothing matches, out is left as it was,
// so callers must check the result before they read it.
bool parseReason(std::string_view name, PurchaseFailureReason& out) {
  for (PurchaseFailureReason r : kAllPurchaseFailures)
    if (name == reasonName(r)) {
      out = r;
      return true;
    }
  return false;
}

}  // namespace engine
