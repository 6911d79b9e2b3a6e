/*
 * Runs the simulated ad network on a test world's clock and compares the events it raises, as an
 * ordered list of strings, with the expected ones. Requests go straight to the network, while time
 * moves only when the world is told to run frames or seconds. The world takes ownership of the
 * network and the fixture keeps a plain pointer for making calls. The last test needs no world: it
 * reads options from a settings file with environment variables laid over it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "tests/support/TestWorld.h"

namespace {

using Kind = engine::AdService::Kind;
using Net = engine::SimulatedAdNetwork;

// A network in a headless world, with a recorder of every event it raises.
struct NetFixture {
  explicit NetFixture(Net::Options o) {
    // The plain pointer is taken before the move, since n is empty afterwards. From then on the
    // network's life hangs on world.
    auto n = std::make_unique<Net>(o, 3);
    net = n.get();
    world = std::make_unique<testsupport::TestWorld>(testsupport::sourceDir() / "assets", std::filesystem::path{}, 1,
                                                     std::move(n));
    world->scene("Net", [](engine::Scene& s) { s.create("Listener"); });
    const engine::Object& owner = *world->engine.find("Listener");
    // The handlers capture this, so a fixture has to stay where it was built; a moved one would
    // leave them writing to the old object's log.
    for (Kind k : {Kind::Interstitial, Kind::AppOpen, Kind::Rewarded}) {
      auto& ev = net->events(k);
      ev.loaded.add(owner, [this](const std::string& u, const engine::AdInfo&) { log.push_back("loaded " + u); });
      ev.loadFailed.add(owner, [this](const std::string& u, const engine::AdError& e) {
        log.push_back("loadFailed " + u + " " + std::to_string(e.code));
      });
      ev.displayed.add(owner, [this](const std::string& u, const engine::AdInfo&) { log.push_back("displayed " + u); });
      ev.displayFailed.add(owner, [this](const std::string& u, const engine::AdError&, const engine::AdInfo&) {
        log.push_back("displayFailed " + u);
      });
      ev.hidden.add(owner, [this](const std::string& u, const engine::AdInfo&) { log.push_back("hidden " + u); });
      ev.rewardReceived.add(owner, [this](const std::string& u, const engine::AdReward&, const engine::AdInfo&) {
        log.push_back("reward " + u);
      });
    }
    // The handlers are in place before start-up and the first frames, so an event raised that
    // early would be in the log too.
    net->initialise();
    world->frames(2);
  }
  // Loads `unit` and runs until its answer.
  void loadNow(Kind kind, const std::string& unit) {
    // The extra 0.1 s carries the world past the moment the answer is due: with a latency of 0.5 s
    // it runs for 0.6 s.
    net->load(kind, unit);
    world->seconds(net->options().latency + 0.1f);
  }
  Net* net = nullptr;
  std::unique_ptr<testsupport::TestWorld> world;
  std::vector<std::string> log;
};

Net::Options quick() {
  // Fields not set here keep their defaults, and the tests that use these options unchanged count
  // on those to fill a load and display the ad.
  Net::Options o;
  o.latency = 0.5f;
  o.interstitialSeconds = 5.0f;
  o.rewardedSeconds = 10.0f;
  return o;
}

TEST(SimulatedAdNetwork, ALoadAnswersAfterItsLatencyFilledOrNot) {
  struct Case {
    float fillRate;
    bool offline;
    std::string answer;
  };
  // The offline case keeps a fill rate of 1, so its failure shows that being offline wins over the
  // fill rate.
  for (const Case& c :
       {Case{1.0f, false, "loaded u"}, Case{0.0f, false, "loadFailed u 204"}, Case{1.0f, true, "loadFailed u -1009"}}) {
    Net::Options o = quick();
    o.fillRate = c.fillRate;
    o.offline = c.offline;
    NetFixture f(o);
    f.net->load(Kind::Interstitial, "u");
    // 0.45 s is short of the 0.5 s latency and the next 0.1 s makes 0.55 s, so the answer has to
    // fall between the two checks.
    f.world->seconds(0.45f);
    EXPECT_TRUE(f.log.empty()) << "answered before the latency: " << c.answer;
    f.world->seconds(0.1f);
    EXPECT_EQ(f.log, std::vector<std::string>{c.answer});
    EXPECT_EQ(f.net->isReady(Kind::Interstitial, "u"), c.answer == "loaded u");
  }
}

TEST(SimulatedAdNetwork, AnInterstitialClosesOnlyAfterItsCountdown) {
  NetFixture f(quick());
  f.loadNow(Kind::Interstitial, "i");
  f.net->show(Kind::Interstitial, "i");
  f.world->frames(1);
  // Showing uses up the loaded ad, so another show would need another load.
  EXPECT_FALSE(f.net->isReady(Kind::Interstitial, "i"));
  ASSERT_TRUE(f.net->showing());
  EXPECT_FALSE(f.net->closeShown());
  // One frame plus 4.9 s is still short of the 5 s countdown, and 0.2 s more passes it. The
  // refused closes leave the ad up and log nothing, hence the single "hidden" at the end.
  f.world->seconds(4.9f);
  EXPECT_FALSE(f.net->closeShown());
  f.world->seconds(0.2f);
  EXPECT_TRUE(f.net->closeShown());
  f.world->frames(1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"loaded i", "displayed i", "hidden i"}));
  EXPECT_FALSE(f.net->showing());
}

TEST(SimulatedAdNetwork, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
  NetFixture early(quick());
  early.loadNow(Kind::Rewarded, "r");
  early.net->show(Kind::Rewarded, "r");
  early.world->seconds(9.8f);
  EXPECT_TRUE(early.net->closeShown());  // closable at any time
  // Closed at 9.8 s of 10, then run past the 10 s mark, so a reward still pending after the close
  // would turn up in the log.
  early.world->seconds(1.0f);
  EXPECT_EQ(early.log, (std::vector<std::string>{"loaded r", "displayed r", "hidden r"}));

  NetFixture watched(quick());
  watched.loadNow(Kind::Rewarded, "r");
  watched.net->show(Kind::Rewarded, "r");
  watched.world->seconds(10.1f);
  watched.world->seconds(3.0f);  // staying on after the end pays nothing more
  EXPECT_TRUE(watched.net->closeShown());
  watched.world->frames(1);
  EXPECT_EQ(watched.log, (std::vector<std::string>{"loaded r", "displayed r", "reward r", "hidden r"}));
}

TEST(SimulatedAdNetwork, AShowWithoutALoadedAdOrOverAnotherAdFailsToDisplay) {
  Net::Options o = quick();
  NetFixture f(o);
  f.net->show(Kind::Rewarded, "none");
  f.loadNow(Kind::Interstitial, "a");
  f.loadNow(Kind::AppOpen, "b");
  // Both shows are requested before a frame runs: "a" takes the screen, and "b" fails although it
  // is loaded.
  f.net->show(Kind::Interstitial, "a");
  f.net->show(Kind::AppOpen, "b");
  f.world->frames(1);
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"displayFailed none", "loaded a", "loaded b", "displayed a", "displayFailed b"}));

  // The load still succeeds at this rate; only the display fails, and no ad is left showing.
  o.displayFailureRate = 1.0f;
  NetFixture failing(o);
  failing.loadNow(Kind::Interstitial, "a");
  failing.net->show(Kind::Interstitial, "a");
  failing.world->frames(1);
  EXPECT_EQ(failing.log, (std::vector<std::string>{"loaded a", "displayFailed a"}));
  EXPECT_FALSE(failing.net->showing());
}

TEST(SimulatedAdNetwork, TheEnvironmentOverridesTheSettingsWithinRange) {
  const engine::Settings settings(testsupport::sourceDir() / "assets/settings.toml");
  ::setenv("ATLASRACE_ADS_FILL_RATE", "0", 1);
  ::setenv("ATLASRACE_ADS_LATENCY", "2.5", 1);
  ::setenv("ATLASRACE_ADS_DISPLAY_FAILURE_RATE", "7", 1);  // clamped to 1
  ::setenv("ATLASRACE_ADS_REWARDED_SECONDS", "soon", 1);   // not a number: the setting stays
  ::setenv("ATLASRACE_ADS_OFFLINE", "1", 1);
  const Net::Options o = Net::Options::fromSettings(settings);
  // Unset before the checks, so the variables reach neither the second fromSettings below nor
  // later tests in the same process.
  for (const char* n : {"ATLASRACE_ADS_FILL_RATE", "ATLASRACE_ADS_LATENCY", "ATLASRACE_ADS_DISPLAY_FAILURE_RATE",
                        "ATLASRACE_ADS_REWARDED_SECONDS", "ATLASRACE_ADS_OFFLINE"})
    ::unsetenv(n);
  EXPECT_EQ(o.fillRate, 0.0f);
  EXPECT_EQ(o.latency, 2.5f);
  EXPECT_EQ(o.displayFailureRate, 1.0f);
  EXPECT_EQ(o.rewardedSeconds, settings.getFloat("ads.network.rewardedSeconds"));
  EXPECT_TRUE(o.offline);
  // With the variable gone the same settings object gives its own value again, so the override was
  // never written into it.
  EXPECT_EQ(Net::Options::fromSettings(settings).fillRate, settings.getFloat("ads.network.fillRate"));
}

}  // namespace
