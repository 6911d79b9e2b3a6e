#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PurchaseService.h"

namespace engine {

// The store of machines without an app store. It starts after a short delay with the products it is
// given, and every purchase asks the player first: dialog() names the product while a buy / cancel
// question is open, and answerDialog() gives the player's answer (the game draws the dialog). A
// purchase that is not answered Complete stays unconsumed, kept in a small file beside the save, and is
// delivered again at the next start. Failures can be set for tests: the first few starts, or every
// purchase.
class TestStore : public PurchaseService, public PurchaseController {
 public:
  struct Options {
    float startDelay = 0.5f;                               // seconds from initialise to the answer
    int failedStarts = 0;                                  // this many starts fail first
    std::optional<PurchaseFailureReason> purchaseFailure;  // every bought purchase fails so
    std::filesystem::path unconsumedFile;                  // empty: unconsumed purchases are kept for this run only

    // ATLASRACE_STORE_FAILED_STARTS and ATLASRACE_STORE_PURCHASE_FAILURE (a reason's name) over these.
    void applyEnvironment();
  };

  TestStore();
  explicit TestStore(Options options);

  void initialise(const Object& owner, PurchaseListener& listener, std::vector<CatalogProduct> configuration) override;
  void update(float realSeconds) override;

  const std::vector<CatalogProduct>& products() const override { return products_; }
  const CatalogProduct* withId(std::string_view id) const override;
  void InitiatePurchase(const CatalogProduct& product) override;
  void ConfirmPendingPurchase(const CatalogProduct& product) override;

  // The product whose buy / cancel question is open, or null.
  const CatalogProduct* dialog() const;
  // The player's answer to the open question.
  void answerDialog(bool buy);

  Options& options() { return options_; }
  bool started() const { return started_; }
  // Ids of the purchases bought and not yet consumed, oldest first.
  std::vector<std::string> unconsumed() const;

 private:
  struct Purchase {
    std::string product;
    std::string transaction;
  };
  bool listening() const { return listener_ && !owner_.expired(); }
  void post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
  void deliver(const Purchase& p);
  void consume(const std::string& transaction);
  void loadUnconsumed();
  void saveUnconsumed() const;

  Options options_;
  std::weak_ptr<void> owner_;
  PurchaseListener* listener_ = nullptr;
  std::vector<CatalogProduct> products_;
  float startIn_ = -1.0f;  // below 0: no start under way
  bool started_ = false;
  std::optional<std::string> dialog_;
  std::vector<Purchase> unconsumed_;
  std::vector<std::function<void()>> answers_, delivering_;
  uint64_t nextTransaction_ = 1;
};

}  // namespace engine
