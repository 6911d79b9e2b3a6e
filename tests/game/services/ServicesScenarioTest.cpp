// The shop and a campaign code the way a player meets them, through the automation protocol alone: the
// menu, the shop, a purchase accepted in the test store and the counters ticking up to the saved
// counts; then the code panel redeeming a code at our campaign server program over HTTPS, credited once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "tests/support/CampaignServerProcess.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ServiceWorld.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testsupport::ServiceWorld;

const std::string kApiKey = "Sc3nAr1oK3ySc3nAr1oK3ySc3nAr1oK3ySc3nAr1oK3ySc3nAr1oK3ySc3nAr1oK3";
const std::string kCampaign = "spring";
const std::string kPlaceholder = "Popups/CodeInput/Card/CodeField/Placeholder";

std::string counter(int id) {
  return "Canvas/TopBar/Jokers/Joker" + std::to_string(id) + "/Badge/JokerCount" + std::to_string(id);
}

struct Scenario {
  explicit Scenario(const std::string& server, const std::filesystem::path& ca) {
    env.set("XDG_CONFIG_HOME", config.path().string());  // no services file of the machine's
    env.set("ATLASRACE_CAMPAIGN_URL", server);
    env.set("ATLASRACE_CAMPAIGN_KEY", kApiKey);
    env.set("ATLASRACE_CAMPAIGN_ID", kCampaign);
    env.set("ATLASRACE_PROJECT_API_KEY", "local");
    env.set("ATLASRACE_PROJECT_APP_ID", "atlasrace");
    env.set("ATLASRACE_CAMPAIGN_CA", ca.string());
    ServiceWorld::Setup s = ServiceWorld::Setup::menu();
    s.ads.fillRate = 0.0f;
    game = std::make_unique<ServiceWorld>(s);
  }
  json ask(const json& request) { return game->ask(request); }
  bool tap(const std::string& path) { return ask({{"do", "tap"}, {"path", path}})["ok"] == true; }
  json menu() { return ask({{"do", "inspect"}, {"component", "MainMenuManager"}})["fields"]; }
  json prefs() { return ask({{"do", "prefs"}})["prefs"]; }
  std::array<std::string, 3> counters() {
    std::array<std::string, 3> c;
    for (int id = 0; id < 3; ++id) c[static_cast<size_t>(id)] = ask({{"do", "find"}, {"path", counter(id)}})["text"];
    return c;
  }
  // Waits, in game time, until the counter of joker 2 (the last one the reward animation counts up)
  // shows `text`, then until the menu is free again and the animation's backdrop has faded away.
  bool countedTo(const std::string& text) {
    const json met = ask({{"do", "wait"}, {"seconds", 20}, {"until", {{"path", counter(2)}, {"text", text}}}});
    for (int i = 0; i < 40 && menu()["free"] != true; ++i) ask({{"do", "wait"}, {"seconds", 0.1}});
    const json gone =
        ask({{"do", "wait"}, {"seconds", 2}, {"until", {{"path", "Popups/Reward/RewardBg/Shade"}, {"active", false}}}});
    return met["met"] == true && menu()["free"] == true && gone["met"] == true;
  }
  // Runs the game in real time, as the network's answer takes, until the placeholder says `text`.
  bool answered(const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      if (ask({{"do", "find"}, {"path", kPlaceholder}})["text"] == text) return true;
      ask({{"do", "frames"}, {"n", 1}});
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }
  void redeem(const std::string& code) {
    ASSERT_TRUE(tap("Canvas/Buttons/CodeButton"));
    ASSERT_EQ(ask({{"do", "type"}, {"path", "Popups/CodeInput/Card/CodeField"}, {"text", code}})["ok"], true);
    ASSERT_TRUE(tap("Popups/CodeInput/Card/CodeSubmit"));
  }

  testsupport::ScopedEnv env;
  testsupport::TempDir config;
  std::unique_ptr<ServiceWorld> game;
};

TEST(ServicesScenario, APurchaseAndACampaignCodeEndInTheMenusCounters) {
  testsupport::CampaignServerProcess server(kApiKey, kCampaign, {"SPRING-0001", "SPRING-0002"});
  ASSERT_TRUE(server.ok()) << server.error();
  Scenario g(server.address(), server.cert());
  ASSERT_EQ(g.counters(), (std::array<std::string, 3>{"2", "2", "2"}));

  // The shop: open it, wait for the store, buy the joker bag and say yes to the store.
  ASSERT_TRUE(g.tap("Canvas/Buttons/ShopButton"));
  EXPECT_EQ(g.menu()["free"], false) << "the open shop holds the menu";
  ASSERT_EQ(g.ask({{"do", "wait"},
                   {"seconds", 3},
                   {"until", {{"path", "Popups/Shop/Card/jokers_small/Desc"}, {"text", "5 of each joker"}}}})["met"],
            true);
  ASSERT_TRUE(g.tap("Popups/Shop/Card/jokers_small/Buy"));
  EXPECT_EQ(g.ask({{"do", "store"}, {"answer", "buy"}})["product"], "jokers_small");
  EXPECT_EQ(g.prefs()["twice"], 7);
  EXPECT_EQ(g.ask({{"do", "find"}, {"path", "Popups/Shop"}})["active"], false) << "the shop makes way";
  ASSERT_TRUE(g.countedTo("7"));
  EXPECT_EQ(g.counters(), (std::array<std::string, 3>{"7", "7", "7"}));
  EXPECT_EQ(g.menu()["jokerNums"], (std::array<int, 3>{7, 7, 7}));

  // A code, over HTTPS: accepted, credited once, counted up once the panel has closed.
  g.redeem("  SPRING-0001 ");
  ASSERT_TRUE(g.answered("Code used successfully!"));
  EXPECT_EQ(g.prefs()["half"], 27);
  EXPECT_EQ(g.counters(), (std::array<std::string, 3>{"7", "7", "7"})) << "nothing flies under the panel";
  ASSERT_TRUE(g.tap("Popups/CodeInput/Card/Close"));
  ASSERT_TRUE(g.countedTo("27"));
  EXPECT_EQ(g.counters(), (std::array<std::string, 3>{"27", "27", "27"}));
  EXPECT_EQ(g.menu()["jokerNums"], (std::array<int, 3>{27, 27, 27}));

  // The same code once more, after the cooldown: the server knows it, and nothing more is credited.
  g.ask({{"do", "wait"}, {"seconds", 8}});
  g.redeem("SPRING-0001");
  ASSERT_TRUE(g.answered("Code is already used!"));
  ASSERT_TRUE(g.tap("Popups/CodeInput/Card/Close"));
  g.ask({{"do", "wait"}, {"seconds", 3}});
  const json prefs = g.prefs();
  for (const char* key : {"twice", "half", "time"}) EXPECT_EQ(prefs[key], 27) << key;
  EXPECT_EQ(g.counters(), (std::array<std::string, 3>{"27", "27", "27"}));
  // The sale's confirmation is on its way to the server; it ends before the server does.
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (g.game->engine().http().pending() > 0 && std::chrono::steady_clock::now() < end) {
    g.ask({{"do", "frames"}, {"n", 1}});
    std::this_thread::sleep_for(2ms);
  }
}

}  // namespace
