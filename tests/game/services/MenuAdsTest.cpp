// The menu's ad callers on the simulated ad network, the way a player meets them: the interstitial at the
// entry, the life for a rewarded ad and the third spin (each closed early and then watched to the end),
// and the interstitial on the way into a race, all through the automation protocol.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/progress/PlayerData.h"
#include "tests/support/ServiceWorld.h"

namespace {

using nlohmann::json;
using testsupport::ServiceWorld;

struct Menu {
  Menu() : game(ServiceWorld::Setup::menu()) {}
  json ask(const json& request) { return game.ask(request); }
  bool tap(const std::string& path) { return ask({{"do", "tap"}, {"path", path}})["ok"] == true; }
  json fields() { return ask({{"do", "inspect"}, {"component", "MainMenuManager"}})["fields"]; }
  json showing() { return ask({{"do", "ad"}})["showing"]; }
  bool ad(const char* action) { return ask({{"do", "ad"}, {"action", action}})["ok"] == true; }
  int lives() { return ask({{"do", "prefs"}})["prefs"]["life"]; }
  void wait(double s) { ask({{"do", "wait"}, {"seconds", s}}); }
  std::string scene() { return ask({{"do", "state"}})["scene"]; }
  ServiceWorld game;
};

TEST(MenuAds, EveryAdOfTheMenuRunsOnTheNetworkClosedEarlyOrWatched) {
  Menu m;
  // Back in the menu with one life, the ads loaded meanwhile: the entry interstitial holds the menu.
  atlas::PlayerData::instance->SetLives(1);
  m.game.engine().scenes().load("MainMenu");
  m.wait(0.5);
  ASSERT_EQ(m.showing()["kind"], "interstitial");
  EXPECT_FALSE(m.fields()["free"]);
  EXPECT_FALSE(m.ad("close")) << "not before its countdown";
  m.wait(5.0);
  ASSERT_TRUE(m.ad("close"));
  EXPECT_TRUE(m.fields()["free"]);

  // A life for an ad: closed early it gives nothing, watched to the end one life.
  m.wait(1.0);
  ASSERT_TRUE(m.tap("Canvas/LifeBar/AdLife"));
  ASSERT_EQ(m.showing()["unit"], "rewarded-life");
  m.wait(3.0);
  ASSERT_TRUE(m.ad("close"));
  m.wait(0.5);
  EXPECT_EQ(m.lives(), 1);
  EXPECT_TRUE(m.fields()["free"]);
  ASSERT_TRUE(m.tap("Canvas/LifeBar/AdLife"));
  m.wait(15.5);
  EXPECT_EQ(m.showing()["rewarded"], true);
  ASSERT_TRUE(m.ad("close"));
  m.wait(4.0);
  EXPECT_EQ(m.lives(), 2);
  EXPECT_EQ(m.fields()["life"], 2);
  EXPECT_FALSE(m.ask({{"do", "find"}, {"path", "Canvas/LifeBar/AdLife"}})["active"]) << "gone for the visit";

  // The third spin of a visit: an ad closed early refuses it and leaves the globe free; a watched one spins.
  ASSERT_TRUE(m.tap("Canvas/SpinGreen"));
  m.wait(4.0);
  ASSERT_TRUE(m.tap("Canvas/SpinRed"));
  m.wait(4.0);
  ASSERT_TRUE(m.tap("Canvas/SpinPurple"));
  ASSERT_EQ(m.showing()["unit"], "rewarded-spin");
  ASSERT_TRUE(m.ad("close"));
  m.wait(0.5);
  json f = m.fields();
  EXPECT_EQ(f["spinCount"], 2);
  EXPECT_FALSE(f["spinning"]);
  EXPECT_FALSE(f["waitingAd"]);
  EXPECT_TRUE(f["free"]);
  m.wait(1.0);
  ASSERT_TRUE(m.tap("Canvas/SpinPurple"));
  ASSERT_TRUE(m.ad("watch"));
  ASSERT_TRUE(m.ad("close"));
  f = m.fields();
  EXPECT_EQ(f["spinCount"], 3);
  EXPECT_TRUE(f["spinning"]);
  EXPECT_EQ(m.lives(), 2) << "the spin's reward pays no life";

  // Into the race: a life is spent, and the interstitial on the way holds the hand-over until closed.
  m.wait(4.0);  // the globe stops and the new ticket comes in
  ASSERT_EQ(m.ask({{"do", "tap"}, {"path", "Canvas/Ticket/Play"}})["ok"], true);
  m.wait(1.0);
  ASSERT_EQ(m.showing()["kind"], "interstitial");
  EXPECT_EQ(m.lives(), 1);
  m.wait(5.0);  // the countdown, and the hand-over waits on
  EXPECT_EQ(m.scene(), "MainMenu");
  ASSERT_TRUE(m.ad("close"));
  m.wait(2.0);
  EXPECT_EQ(m.scene(), "GameScreen");
}

}  // namespace
