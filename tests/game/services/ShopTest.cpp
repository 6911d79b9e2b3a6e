/*
 * Plays the in-game shop on a simulated store, from tapping a row's price button to the saved
 * counts and the menu's counters. Shop builds a whole game world, opens the panel and waits for
 * the store; the tests then answer the purchase dialog and read prefs, labels and the store's
 * unconsumed list. A purchase runs from button to dialog to payout credit to consumption, and the
 * menu's reward animation follows the saved counts. Payout parsing and the catalogue check are
 * also tested directly, without a world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/ProductCatalog.h"
#include "game/progress/PlayerData.h"
#include "game/services/CatalogCheck.h"
#include "game/services/IAPManager.h"
#include "game/services/Payout.h"
#include "game/services/PurchaseButton.h"
#include "tests/support/ServiceWorld.h"

namespace {

using testsupport::ServiceWorld;

const std::string kShop = "Popups/Shop";
const std::string kRow = "Popups/Shop/Card/";
const std::string kOpener = "Canvas/Buttons/ShopButton";

// The menu without ads, which would show at a second entry.
ServiceWorld::Setup shopScene() {
  ServiceWorld::Setup s = ServiceWorld::Setup::menu();
  s.ads.fillRate = 0.0f;
  return s;
}

// The shop open in the main menu, with the store up.
struct Shop {
  explicit Shop(ServiceWorld::Setup s = shopScene()) : game(std::move(s)) {
    game.tap(kOpener);
    game.seconds(0.6f);  // the buttons look again every half second until the store is up
  }
  std::string counter(int id) {
    return game.text("Canvas/TopBar/Jokers/Joker" + std::to_string(id) + "/Badge/JokerCount" + std::to_string(id));
  }
  nlohmann::json menu() { return game.ask({{"do", "inspect"}, {"component", "MainMenuManager"}})["fields"]; }
  atlas::IAPUtility& util() { return *atlas::IAPUtility::instance; }
  // The fallback of -99 is no count the tests expect, so a key that was never saved fails a check
  // instead of passing as 0.
  int pref(const char* key) { return game.engine().prefs().getInt(key, -99); }
  // Taps a row's price button, then the dialog's answer.
  void buy(const std::string& product, const char* answer) {
    // The frame after the first tap lets the dialog appear before its button is tapped, and the
    // two after the answer let the result reach the prefs. The answer is the name of the dialog's
    // button, "Buy" or "Cancel".
    game.tap(kRow + product + "/Buy");
    game.frames(1);
    game.tap(std::string("PurchaseDialog/Card/") + answer);
    game.frames(2);
  }
  ServiceWorld game;
};

TEST(Shop, TheButtonsShowTheStoresTextsInThePlayersLanguage) {
  {
    // The inner block ends the English world before the Turkish one is built, so the two never
    // live side by side.
    Shop en;
    EXPECT_EQ(en.game.text(kRow + "jokers_small/Title"), "Joker bag");
    EXPECT_EQ(en.game.text(kRow + "jokers_small/Desc"), "5 of each joker");
    EXPECT_EQ(en.game.text(kRow + "jokers_small/Buy/Price"), "$1.99");
  }
  ServiceWorld::Setup tr = shopScene();
  tr.turkish = true;
  Shop turkish(tr);
  EXPECT_EQ(turkish.game.text(kRow + "lives_refill/Title"), "Dolu depo");
  EXPECT_EQ(turkish.game.text(kRow + "lives_refill/Buy/Price"), "₺19,99");
}

TEST(Shop, APurchaseAsksWithThePriceCreditsThePayoutAndIsConsumed) {
  Shop s;
  s.game.tap(kRow + "jokers_large/Buy");
  s.game.frames(1);
  ASSERT_TRUE(s.game.active("PurchaseDialog"));
  EXPECT_EQ(s.game.text("PurchaseDialog/Card/Title"), "Joker chest");
  EXPECT_EQ(s.game.text("PurchaseDialog/Card/Price"), "$4.99");
  // The flag drops as soon as the dialog is up and returns only with the answer, which is what
  // keeps a second purchase from starting meanwhile.
  EXPECT_FALSE(s.util().available) << "one purchase at a time";
  s.game.tap("PurchaseDialog/Card/Buy");
  s.game.frames(2);
  EXPECT_FALSE(s.game.active("PurchaseDialog"));
  // Each joker count starts at 2 in this world, so the chest's 20 of each make 22.
  EXPECT_EQ(s.pref("twice"), 22);
  EXPECT_EQ(s.pref("half"), 22);
  EXPECT_EQ(s.pref("time"), 22);
  EXPECT_TRUE(s.util().available) << "the buttons are free again in the same step";
  EXPECT_TRUE(s.game.store().unconsumed().empty());
  EXPECT_EQ(s.game.analytics().events().back()["event"], "purchase");
  // The shop makes way for the reward, which counts the counters up to the saved counts.
  EXPECT_FALSE(s.game.active(kShop));
  EXPECT_TRUE(s.menu()["animating"]);
  // The prefs already hold 22 at this point, while the labels are still counting; they are
  // compared only once the menu is free again.
  ASSERT_TRUE(s.game.until([&] { return s.menu()["free"] == true; }, 15.0f));
  for (int id = 0; id < 3; ++id) EXPECT_EQ(s.counter(id), "22") << id;
  EXPECT_EQ(s.menu()["jokerNums"], (std::array<int, 3>{22, 22, 22}));
}

TEST(Shop, ACancelOrAFailedPaymentCreditsNothingAndFreesTheButtons) {
  Shop s;
  s.buy("jokers_small", "Cancel");
  EXPECT_EQ(s.pref("twice"), 2);
  EXPECT_TRUE(s.util().available);
  EXPECT_TRUE(s.game.active(kShop)) << "nothing was bought: the shop stays open";
  // A script answers the store's question through the protocol.
  EXPECT_FALSE(s.game.ask({{"do", "store"}, {"answer", "cancel"}})["ok"]) << "nothing is asked now";
  s.game.tap(kRow + "world_tour/Buy");
  EXPECT_EQ(s.game.ask({{"do", "store"}, {"answer", "cancel"}})["product"], "world_tour");
  s.game.frames(1);
  EXPECT_FALSE(s.game.active("PurchaseDialog"));
  EXPECT_EQ(s.pref("twice"), 2);
  EXPECT_TRUE(s.util().available);
  // The options are changed on the running store, so from here on even a purchase answered with
  // "Buy" fails.
  s.game.store().options().purchaseFailure = engine::PurchaseFailureReason::PaymentDeclined;
  s.buy("jokers_small", "Buy");
  EXPECT_EQ(s.pref("twice"), 2);
  EXPECT_TRUE(s.util().available);
  EXPECT_TRUE(s.game.store().unconsumed().empty());
  EXPECT_TRUE(s.game.active(kShop));
  EXPECT_EQ(s.counter(0), "2");
}

TEST(Shop, TapsBeforeTheStoreIsUpOrDuringAPurchaseAreIgnored) {
  ServiceWorld::Setup slow = shopScene();
  // The Shop constructor uses up only 0.6 s of this delay, so the store is still down for the
  // first checks. The 5 s waited later end past 5.6 s, after both the start and the button's next
  // half-second look.
  slow.store.startDelay = 5.0f;
  Shop s(slow);
  EXPECT_EQ(s.game.text(kRow + "jokers_small/Desc"), "The shop is not available right now");
  s.game.tap(kRow + "jokers_small/Buy");
  s.game.frames(1);
  EXPECT_FALSE(s.game.active("PurchaseDialog"));
  s.game.seconds(5.0f);
  EXPECT_EQ(s.game.text(kRow + "jokers_small/Desc"), "5 of each joker") << "the button looked again";
  s.game.tap(kRow + "jokers_small/Buy");
  s.game.frames(1);
  // A second button pressed while the first purchase waits for its answer: the dialog covers the shop, so
  // the tap goes to the button itself.
  auto* other = s.game.engine().find(kRow + "lives_refill/Buy")->get<atlas::PurchaseButton>();
  other->InitPurchase();
  s.game.frames(1);
  // The dialog still belongs to the first product, so the second request was dropped and neither
  // replaced it nor queued behind it.
  EXPECT_EQ(s.game.store().dialog()->id, "jokers_small");
  s.game.tap("PurchaseDialog/Card/Buy");
  s.game.frames(2);
  EXPECT_EQ(s.pref("twice"), 7);
  EXPECT_EQ(s.pref("life"), 3);
}

TEST(Shop, AStoreThatFailsToStartIsTriedAgainWithABackOff) {
  ServiceWorld::Setup s = shopScene();
  // The first two starts fail and the third succeeds, which gives two growing waits to measure.
  s.store.failedStarts = 2;
  Shop shop(s);
  EXPECT_EQ(shop.util().controller, nullptr);
  // Each start answers 0.2 s after it was asked for; after the first failure the next try comes 2 s
  // later, after the second 4 s later.
  ASSERT_TRUE(shop.game.until([&] { return shop.util().failedStarts() == 2; }, 3.0f));
  // Traced from the beginning: the first failure comes at 0.2 s, the second try starts at 2.2 s
  // and fails at 2.4 s, and the third starts at 6.4 s and answers at 6.6 s. This wait ends near
  // 6.5 s, just before the answer, and the next one near 6.7 s, just after it.
  shop.game.seconds(4.1f);
  EXPECT_EQ(shop.util().controller, nullptr) << "too early for a back-off of 4 s";
  shop.game.seconds(0.2f);
  ASSERT_NE(shop.util().controller, nullptr);
  // The controller is there, but the buttons notice it only at their next half-second look.
  shop.game.seconds(0.6f);
  EXPECT_EQ(shop.game.text(kRow + "world_tour/Title"), "World tour");
}

TEST(Shop, AButtonForAnUnknownProductOrWithoutAPriceLabelKeepsWhatItHas) {
  Shop s;
  engine::Object& row = *s.game.engine().find(kRow + "jokers_small");
  auto* button = row.find("Buy")->get<atlas::PurchaseButton>();
  // The label is taken away after the button has filled it once, so there is an old price on
  // screen that has to survive the next SetTexts().
  button->price = nullptr;
  button->id = "world_tour";
  button->SetTexts();
  EXPECT_EQ(s.game.text(kRow + "jokers_small/Title"), "World tour");
  EXPECT_EQ(s.game.text(kRow + "jokers_small/Buy/Price"), "$1.99") << "no price label: the old text stays";
  button->id = "no_such_product";
  button->SetTexts();
  EXPECT_EQ(s.game.text(kRow + "jokers_small/Title"), "World tour");
  button->InitPurchase();
  s.game.frames(1);
  // If the flag were dropped before the product is looked up, no answer would ever come to raise
  // it again, and every other button would stay dead.
  EXPECT_TRUE(s.util().available) << "a button naming no product must not lock the shop";
}

TEST(Payout, PairsOfIdAndAmountAreReadAndAnythingElseIsRefused) {
  struct Case {
    const char* text;
    std::vector<int> ids, amounts;  // empty: refused
    bool livesOnly = false;         // a product the menu counts among its life buttons
  };
  // Ids run from 0 to 3, where 3 means lives, and single spaces separate the numbers. A lone id at
  // the end is dropped, so "0 10 1" credits just ten of joker 0. Zero amounts do not count for
  // livesOnly: "3 3 0 0" is a lives product, while "3 0" gives nothing and is none.
  const Case cases[] = {
      {"0 10", {0}, {10}},
      {"0 10 1", {0}, {10}},
      {"3 2", {3}, {2}, true},
      {"0 5 1 5 2 5", {0, 1, 2}, {5, 5, 5}},
      {"0 10 3 3", {0, 3}, {10, 3}},
      {"3 3 0 0", {3, 0}, {3, 0}, true},
      {"3 0", {3}, {0}},
      {"0  10", {}, {}},
      {"0 x", {}, {}},
      {"", {}, {}},
      {"7", {}, {}},
      {"4 1", {}, {}},
      {"0 10 ", {0}, {10}},
      {" 0 10", {}, {}},
      {"0 +5", {}, {}},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto credit = atlas::parsePayout(c.text, &why);
    EXPECT_EQ(credit.has_value(), !c.ids.empty()) << '"' << c.text << '"';
    if (credit) {
      EXPECT_EQ(credit->ids, c.ids) << c.text;
      EXPECT_EQ(credit->amounts, c.amounts) << c.text;
      EXPECT_EQ(credit->livesOnly(), c.livesOnly) << c.text;
    } else {
      // A refusal has to come with a reason.
      EXPECT_FALSE(why.empty()) << c.text;
    }
  }
}

TEST(Shop, LifeProductsStopAtThreeAndAreRefusedWhileTheLivesAreFull) {
  Shop s;
  // Full: the life product is marked and refused; the bundle, which gives jokers too, is still sold.
  EXPECT_TRUE(s.game.active(kRow + "lives_refill/Buy/Full"));
  EXPECT_FALSE(s.game.find(kRow + "lives_refill/Buy")["interactable"]);
  EXPECT_FALSE(s.game.tap(kRow + "lives_refill/Buy")["ok"]);
  // The bundle's button has no Full mark at all, not merely a hidden one, so the lookup gives
  // null.
  EXPECT_EQ(s.game.engine().find(kRow + "world_tour/Buy/Full"), nullptr);
  s.buy("world_tour", "Buy");
  // The bundle adds 10 to the starting 2, while its lives leave the full count at 3.
  EXPECT_EQ(s.pref("twice"), 12);
  EXPECT_EQ(s.pref("life"), 3);

  // One life left, at the next visit: the product is for sale, and its lives stop at three.
  atlas::PlayerData::instance->SetLives(1);
  // Loading the menu again starts a new visit, which reads the single life saved above; the shop
  // is closed then and has to be opened anew.
  s.game.engine().scenes().load("MainMenu");
  s.game.seconds(1.5f);
  s.game.tap(kOpener);
  s.game.frames(1);
  EXPECT_FALSE(s.game.active(kRow + "lives_refill/Buy/Full"));
  s.buy("lives_refill", "Buy");  // "3 3"
  // One life and the three bought would make 4, and the credit is cut to 3.
  EXPECT_EQ(s.pref("life"), 3);
  ASSERT_TRUE(s.game.until([&] { return s.menu()["free"] == true; }, 10.0f));
  EXPECT_EQ(s.menu()["life"], 3) << "the reward animation flew the lives in";
  s.game.seconds(0.5f);  // its backdrop fades out
  s.game.tap(kOpener);
  s.game.frames(1);
  EXPECT_TRUE(s.game.active(kRow + "lives_refill/Buy/Full"));
  EXPECT_FALSE(s.game.tap(kRow + "lives_refill/Buy")["ok"]);
}

// A catalogue in a folder of its own, with one product's payout as given.
std::filesystem::path catalogWith(const testsupport::TempDir& dir, const std::string& payout) {
  // The shipped catalogue is copied and only the first payout reading "0 5 1 5 2 5" is swapped.
  // That text must stay in the shipped file: without it find() gives npos and replace() throws.
  // The payout goes in as raw JSON, so a text needs its own quotes, and a bare 5 makes a number.
  std::ifstream in(testsupport::sourceDir() / "assets/catalog.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string json = text.str();
  const std::string good = "\"0 5 1 5 2 5\"";
  json.replace(json.find(good), good.size(), payout);
  const auto file = dir / "catalog.json";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(file) << json;
  return file;
}

TEST(Shop, AMalformedPayoutCreditsNothingStaysUnconsumedAndComesAgainOnceMended) {
  testsupport::TempDir keep;
  ServiceWorld::Setup s = shopScene();
  // Both shops below use this file, which is how a purchase left unconsumed by the first reaches
  // the second. Its folder is declared before them and so outlives both.
  s.store.unconsumedFile = keep / "test-store.json";
  {
    Shop shop(s);
    // The catalogue of this run has the joker bag broken.
    auto& bag = const_cast<engine::CatalogProduct&>(*shop.util().controller->withId("jokers_small"));
    bag.payouts.front().data = "0 5  1 5";
    // The log is emptied first, so the message found below comes from this purchase and not from
    // start-up.
    engine::Log::drain();
    shop.buy("jokers_small", "Buy");
    EXPECT_EQ(shop.pref("twice"), 2);
    EXPECT_TRUE(engine::Log::contains("Content error in the product catalogue: \"jokers_small\""));
    // Staying on this list is what keeps the paid purchase from being lost: the store hands it out
    // again at the next start.
    EXPECT_EQ(shop.game.store().unconsumed(), std::vector<std::string>{"jokers_small"});
    EXPECT_TRUE(shop.util().available);
  }
  // The next start, with the catalogue as it ships: the purchase is delivered and credited once.
  Shop mended(s);
  EXPECT_TRUE(mended.game.store().unconsumed().empty());
  EXPECT_EQ(mended.pref("twice"), 7);
  // The extra second shows that the delivery happens once: 2 and 5 make 7, and a repeat would make
  // 12.
  mended.game.seconds(1.0f);
  EXPECT_EQ(mended.pref("twice"), 7);
}

TEST(Shop, TheContentCheckReadsTheCatalogue) {
  std::ostringstream out;
  EXPECT_EQ(
      atlas::checkCatalog(testsupport::sourceDir() / "assets/catalog.json", {"jokers_small", "lives_refill"}, out), 0)
      << out.str();
  struct Case {
    const char* payout;
    const char* problem;
  };
  // The check is stricter than the parser about a lone last number: "0 5 1" is reported as left
  // over here, though parsePayout would credit its first pair.
  for (const Case& c : {Case{"\"0 5  1 5\"", "not a whole number"}, Case{"\"0 5 1\"", "left over"},
                        Case{"\"0 -5\"", "gives -5"}, Case{"\"9 1\"", "id 9"}, Case{"5", "without a \"data\" text"}}) {
    testsupport::TempDir dir;
    std::ostringstream o;
    EXPECT_GT(atlas::checkCatalog(catalogWith(dir, c.payout), {}, o), 0) << c.payout;
    EXPECT_NE(o.str().find(c.problem), std::string::npos) << o.str();
  }
  std::ostringstream missing;
  // The result is the number of problems, so one required id that the catalogue lacks gives
  // exactly 1.
  EXPECT_EQ(atlas::checkCatalog(testsupport::sourceDir() / "assets/catalog.json", {"gold_bars"}, missing), 1);
  EXPECT_NE(missing.str().find("\"gold_bars\" names no product"), std::string::npos);
}

}  // namespace
