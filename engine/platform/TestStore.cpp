/*
 * Acts as an in-app store whose purchases are settled by a dialog. initialise() starts a countdown
 * that update() finishes, InitiatePurchase() opens the dialog, and answerDialog() turns the
 * player's choice into a purchase or a failure. Listener calls are queued and made from update(),
 * and skipped when listening() is false. A bought item stays in unconsumed_, which is mirrored to
 * a file if one is set, until the listener answers Complete or confirms it later; until then each
 * successful start delivers it again.
 */
#include "engine/platform/TestStore.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void TestStore::Options::applyEnvironment() {
  if (const char* n = std::getenv("ATLASRACE_STORE_FAILED_STARTS"); n && *n) {
    char* end = nullptr;
    const long v = std::strtol(n, &end, 10);
    // Both trailing text and negative numbers are refused, so "2x" and "-1" leave failedStarts as
    // it was.
    if (*end || v < 0)
      Log::warning("ATLASRACE_STORE_FAILED_STARTS=\"{}\" is not a count; it is ignored", n);
    else
      failedStarts = static_cast<int>(v);
  }
  if (const char* r = std::getenv("ATLASRACE_STORE_PURCHASE_FAILURE"); r && *r) {
    PurchaseFailureReason reason;
    if (parseReason(r, reason))
      purchaseFailure = reason;
    else
      Log::warning("ATLASRACE_STORE_PURCHASE_FAILURE=\"{}\" names no failure; it is ignored", r);
  }
}

TestStore::TestStore() : TestStore(Options()) {}
// Earlier purchases are read here, before any start, so they are in place when the store comes up.
TestStore::TestStore(Options options) : options_(std::move(options)) { loadUnconsumed(); }

void TestStore::initialise(const Object& owner, PurchaseListener& listener, std::vector<CatalogProduct> configuration) {
  owner_ = owner.lifetime();
  listener_ = &listener;
  products_ = std::move(configuration);
  // A repeated initialise() takes the store down again: purchases are refused as
  // PurchasingUnavailable until the new countdown ends.
  started_ = false;
  startIn_ = options_.startDelay;
}

const CatalogProduct* TestStore::withId(std::string_view id) const {
  for (const CatalogProduct& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

// The dialog holds an id, not a pointer, so it survives a new product list; the result is null if
// that list lacks the id.
const CatalogProduct* TestStore::dialog() const { return dialog_ ? withId(*dialog_) : nullptr; }

// Opens the dialog or queues a refusal. The checks run in order, so a store that is not up reports
// that first, whatever the product.
void TestStore::InitiatePurchase(const CatalogProduct& product) {
  std::optional<PurchaseFailureReason> refusal;
  if (!started_) {
    refusal = PurchaseFailureReason::PurchasingUnavailable;
  } else if (dialog_) {
    refusal = PurchaseFailureReason::ExistingPurchasePending;
  } else if (!withId(product.id)) {
    refusal = PurchaseFailureReason::ProductUnavailable;
  }
  if (refusal) {
    // Captures a copy of the product, since the caller's reference may be gone by the time the
    // answer is delivered.
    post([this, product, r = *refusal] {
      if (listening()) listener_->OnPurchaseFailed(product, r);
    });
    return;
  }
  dialog_ = product.id;
}

void TestStore::answerDialog(bool buy) {
  if (!dialog_) return;
  const std::string id = std::move(*dialog_);
  // Closed before the answer is handled, so a new purchase can begin as soon as the listener hears
  // of this one.
  dialog_.reset();
  const CatalogProduct* product = withId(id);
  if (!product) return;
  std::optional<PurchaseFailureReason> failure;
  // A cancel comes before the configured failure: purchaseFailure only decides what happens when
  // the player chooses to buy.
  if (!buy)
    failure = PurchaseFailureReason::UserCancelled;
  else if (options_.purchaseFailure)
    failure = options_.purchaseFailure;
  if (failure) {
    post([this, p = *product, r = *failure] {
      if (listening()) listener_->OnPurchaseFailed(p, r);
    });
    return;
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The counter keeps ids apart when two purchases fall in the same millisecond.
  Purchase bought{id, fmt::format("T{}-{}", ms, nextTransaction_++)};
  unconsumed_.push_back(bought);
  // Saved before delivery is queued, so a run that ends before the listener answers still has the
  // purchase on record for the next start.
  saveUnconsumed();
  post([this, bought] { deliver(bought); });
}

// Hands one purchase to the listener. It stays in the list if the product is not in the current
// configuration, nobody is listening or the answer is Pending.
void TestStore::deliver(const Purchase& p) {
  const CatalogProduct* product = withId(p.product);
  if (!product || !listening()) return;
  if (listener_->ProcessPurchase(*product) == PurchaseProcessingResult::Complete) consume(p.transaction);
}

// Consumes the earliest purchase in the list with this product id. Two pending purchases of one
// product therefore need two confirmations.
void TestStore::ConfirmPendingPurchase(const CatalogProduct& product) {
  for (const Purchase& p : unconsumed_)
    if (p.product == product.id) {
      consume(p.transaction);
      return;
    }
}

// Matches by transaction rather than product, so another purchase of the same product is kept.
void TestStore::consume(const std::string& transaction) {
  std::erase_if(unconsumed_, [&](const Purchase& p) { return p.transaction == transaction; });
  saveUnconsumed();
}

std::vector<std::string> TestStore::unconsumed() const {
  std::vector<std::string> ids;
  for (const Purchase& p : unconsumed_) ids.push_back(p.product);
  return ids;
}

void TestStore::update(float realSeconds) {
  // A negative startIn_ means no start is under way. A delay of 0 passes this test and finishes on
  // the first update.
  if (startIn_ >= 0.0f) {
    startIn_ -= realSeconds;
    if (startIn_ <= 0.0f) {
      startIn_ = -1.0f;
      if (options_.failedStarts > 0) {
        // Each failed start uses one up: with failedStarts at 2, the third initialise() is the
        // first that can succeed.
        --options_.failedStarts;
        post([this] {
          if (listening()) listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        });
      } else if (products_.empty()) {
        post([this] {
          if (listening()) listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        });
      } else {
        started_ = true;
        post([this] {
          if (!listening()) return;
          listener_->OnInitialized(*this);
          // Purchases bought earlier and never consumed come again, as a real store sends them.
          const std::vector<Purchase> earlier = unconsumed_;
          // Walks a copy because deliver() can remove entries from unconsumed_ through consume().
          for (const Purchase& p : earlier) deliver(p);
        });
      }
    }
  }
  if (answers_.empty()) return;
  // Swapped out first, so answers queued by the listener during these calls go to the other list
  // and wait for the next update().
  delivering_.swap(answers_);
  for (auto& a : delivering_) a();
  delivering_.clear();
}

// Without a configured file, or when it cannot be opened, the list stays empty and nothing is
// logged.
void TestStore::loadUnconsumed() {
  if (options_.unconsumedFile.empty()) return;
  std::ifstream in(options_.unconsumedFile);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    Log::error("The test store's list of unconsumed purchases ({}) cannot be read; it starts empty",
               options_.unconsumedFile.string());
    return;
  }
  // Entries that name no product are dropped, since they could never be matched to one.
  for (const auto& e : j)
    if (e.is_object() && e.value("product", "") != "")
      unconsumed_.push_back({e.value("product", ""), e.value("transaction", "")});
}

void TestStore::saveUnconsumed() const {
  if (options_.unconsumedFile.empty()) return;
  nlohmann::json j = nlohmann::json::array();
  for (const Purchase& p : unconsumed_) j.push_back({{"product", p.product}, {"transaction", p.transaction}});
  // Written beside and then moved over the old list, so a crash never leaves half a file.
  std::error_code ec;
  std::filesystem::create_directories(options_.unconsumedFile.parent_path(), ec);
  // The temporary file sits in the same folder, so the rename does not have to cross file systems.
  const std::filesystem::path temp = options_.unconsumedFile.string() + ".new";
  {
    // The inner block closes the stream before the rename. An error seen here returns early and
    // leaves the old list in place.
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump(2) << '\n';
    if (!out) {
      Log::error("The test store cannot write {}", temp.string());
      return;
    }
  }
  std::filesystem::rename(temp, options_.unconsumedFile, ec);
  if (ec) Log::error("The test store cannot write {}: {}", options_.unconsumedFile.string(), ec.message());
}

}  // namespace engine
