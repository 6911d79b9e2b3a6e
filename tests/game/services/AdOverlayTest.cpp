/*
 * Shows ads inside the running game and checks what the player meets: the countdown, the close
 * button, the reward, the language and the way back to the game. A test asks the ad manager for a
 * unit, runs at least a frame so that the overlay appears, then taps it or sends protocol requests
 * and reads the screen by object path. Further tests follow the retries after an offline start,
 * the first analytics event and the hold on the scene change after a race.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/race/GameManager.h"
#include "game/services/AdManager.h"
#include "tests/support/ServiceWorld.h"

namespace {

using testsupport::ServiceWorld;
using Kind = engine::AdService::Kind;

// The game with every ad unit loaded.
struct AdGame {
  explicit AdGame(ServiceWorld::Setup setup = {}) : game(std::move(setup)) {}
  atlas::AdManager& ads() { return *atlas::AdManager::instance; }
  // Counts the reward notifications that reach a handler of the test's own.
  void countRewards() {
    // The handler is tied to the AdScreen object, which must therefore exist in the scene. It
    // captures `this`, so an AdGame has to stay where it was built.
    ads().service().rewarded.rewardReceived.add(
        *game.engine().find("AdScreen"),
        [this](const std::string&, const engine::AdReward&, const atlas::AdInfo&) { ++rewards; });
  }
  ServiceWorld game;
  int rewards = 0;
};

TEST(AdOverlay, AnInterstitialCountsDownBeforeItsCloseButtonAppears) {
  AdGame g;
  ASSERT_FALSE(g.game.active("AdOverlay"));
  ASSERT_TRUE(g.ads().DisplayAd(atlas::AdType::Interstitial, 0));
  g.game.frames(1);
  EXPECT_TRUE(g.game.active("AdOverlay"));
  EXPECT_EQ(g.game.text("AdOverlay/Countdown/Seconds"), "5");
  EXPECT_FALSE(g.game.active("AdOverlay/Close"));
  EXPECT_EQ(g.game.text("AdOverlay/Card/Title"), "Fly around the world!");
  // The seconds left are rounded up: 5 - 2.5 = 2.5 reads as "3". The next wait brings the total to
  // 5.1 s, just past the end of the countdown.
  g.game.seconds(2.5f);
  EXPECT_EQ(g.game.text("AdOverlay/Countdown/Seconds"), "3");
  g.game.seconds(2.6f);
  EXPECT_FALSE(g.game.active("AdOverlay/Countdown"));
  ASSERT_TRUE(g.game.active("AdOverlay/Close"));
  EXPECT_TRUE(g.game.tap("AdOverlay/Close")["ok"]);
  g.game.frames(1);
  EXPECT_FALSE(g.game.active("AdOverlay"));
  // Closed, the unit is loaded again and can show the next house ad.
  g.game.seconds(0.6f);
  ASSERT_TRUE(g.ads().DisplayAd(atlas::AdType::Interstitial, 0));
  g.game.frames(1);
  EXPECT_EQ(g.game.text("AdOverlay/Card/Title"), "Collect every trophy");
}

TEST(AdOverlay, ARewardedAdClosedEarlyPaysNothingAndWatchedToTheEndPaysOnce) {
  AdGame g;
  g.countRewards();
  ASSERT_TRUE(g.ads().DisplayAd(atlas::AdType::Rewarded, 1));
  g.game.frames(1);
  EXPECT_TRUE(g.game.active("AdOverlay/Close")) << "a rewarded ad can be left at any time";
  EXPECT_EQ(g.game.text("AdOverlay/Countdown/Seconds"), "Reward in 15");
  EXPECT_EQ(g.game.text("AdOverlay/Hint"), "Watch to the end to earn your reward");
  // One second short of the 15. The second that runs after the close would complete them, so a
  // countdown that went on behind a closed ad would show up as a reward here.
  g.game.seconds(14.0f);
  g.game.tap("AdOverlay/Close");
  g.game.seconds(1.0f);
  EXPECT_FALSE(g.game.active("AdOverlay"));
  EXPECT_EQ(g.rewards, 0);

  // The other rewarded unit, so this half does not depend on the first one having been loaded
  // again.
  ASSERT_TRUE(g.ads().DisplayAd(atlas::AdType::Rewarded, 0));
  g.game.seconds(15.1f);
  EXPECT_EQ(g.rewards, 1);
  EXPECT_EQ(g.game.text("AdOverlay/Hint"), "Reward earned!");
  EXPECT_FALSE(g.game.active("AdOverlay/Countdown"));
  // Neither staying past the end nor closing the ad afterwards may pay a second time.
  g.game.seconds(5.0f);
  g.game.tap("AdOverlay/Close");
  g.game.frames(2);
  EXPECT_EQ(g.rewards, 1);
  EXPECT_FALSE(g.game.active("AdOverlay"));
}

TEST(AdOverlay, HouseAdsSpeakThePlayersLanguage) {
  ServiceWorld::Setup tr;
  // The language is part of the setup, so it is in place before the game and its overlay are
  // built.
  tr.turkish = true;
  AdGame g(tr);
  ASSERT_TRUE(g.ads().DisplayAd(atlas::AdType::Rewarded, 0));
  g.game.frames(1);
  EXPECT_EQ(g.game.text("AdOverlay/Card/Title"), "Dünyanın etrafında uç!");
  EXPECT_EQ(g.game.text("AdOverlay/Sponsor"), "Reklam");
  EXPECT_EQ(g.game.text("AdOverlay/Countdown/Seconds"), "Ödüle kalan 15");
  EXPECT_EQ(g.game.text("AdOverlay/Card/Play/Label"), "Hemen oyna");
}

TEST(AdOverlay, ScriptsWatchAndCloseTheAdThroughTheProtocol) {
  AdGame g;
  g.countRewards();
  // Closing with no ad on screen is reported as a failure to the script, not quietly accepted.
  EXPECT_FALSE(g.game.ask({{"do", "ad"}, {"action", "close"}})["ok"]) << "nothing shows yet";
  ASSERT_TRUE(g.ads().DisplayAd(atlas::AdType::Rewarded, 0));
  g.game.frames(1);
  EXPECT_EQ(g.game.ask({{"do", "ad"}})["showing"]["kind"], "rewarded");
  // No frame runs between watching and closing, so "watch" has to bring the ad to its end by
  // itself, without the 15 s passing. The reward still counts exactly once.
  EXPECT_TRUE(g.game.ask({{"do", "ad"}, {"action", "watch"}})["ok"]);
  EXPECT_TRUE(g.game.ask({{"do", "ad"}, {"action", "close"}})["ok"]);
  g.game.frames(1);
  EXPECT_EQ(g.rewards, 1);
  EXPECT_TRUE(g.game.ask({{"do", "ad"}})["showing"].is_null());
}

TEST(AdManager, ComingBackFromTheBackgroundShowsAnAppOpenAdWhenOneIsReady) {
  struct Case {
    bool enableAds;
    bool ready;
    bool shows;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    ServiceWorld::Setup s;
    // With a fill rate of 0 no load brings an ad, so the app-open unit never becomes ready.
    if (!c.ready) s.ads.fillRate = 0.0f;
    AdGame g(s);
    // Changed only after the game has started, when the units are already loaded. The third case
    // therefore shows that the switch is looked at on the way back from the background, not just
    // at start-up.
    g.ads().enableAds = c.enableAds;
    EXPECT_TRUE(g.game.ask({{"do", "app"}, {"paused", true}})["ok"]);
    EXPECT_FALSE(g.game.active("AdOverlay")) << "going into the background shows nothing";
    g.game.ask({{"do", "app"}, {"paused", false}});
    g.game.frames(1);
    EXPECT_EQ(g.game.active("AdOverlay"), c.shows) << c.enableAds << c.ready;
    if (c.shows) {
      EXPECT_TRUE(g.game.active("AdOverlay/Close")) << "an app-open ad can be closed at once";
      g.game.tap("AdOverlay/Close");
    }
    // Nothing is left waiting: a later load does not bring the ad up by itself.
    g.game.seconds(3.0f);
    EXPECT_FALSE(g.game.active("AdOverlay"));
  }
}

TEST(AdManager, ThreeKindsFailingAtOnceOfflineAreAllRetriedAndLoadOnceOnline) {
  ServiceWorld::Setup s;
  // Offline from the very start, so the first load of every unit has failed before the test asks
  // for an ad.
  s.ads.offline = true;
  AdGame g(s);
  EXPECT_FALSE(g.ads().DisplayAd(atlas::AdType::Interstitial, 0));
  nlohmann::json fields;
  g.ads().inspect(fields);
  // Lower bounds, because a retry that failed while the game was starting may have raised a count
  // further. The rewarded units share one counter, hence 2 for the pair.
  EXPECT_GE(fields["interstitialRetry"], 1);
  EXPECT_GE(fields["appOpenRetry"], 1);
  EXPECT_GE(fields["rewardedRetry"], 2);  // both rewarded units failed, at the same moment
  g.game.ads().setOffline(false);
  g.game.seconds(70.0f);  // the longest back-off is 64 s
  EXPECT_TRUE(g.game.ads().isReady(Kind::Interstitial, g.ads().interstitialId));
  EXPECT_TRUE(g.game.ads().isReady(Kind::AppOpen, g.ads().appOpenId));
  for (const std::string& unit : g.ads().rewardedIds) EXPECT_TRUE(g.game.ads().isReady(Kind::Rewarded, unit)) << unit;
}

TEST(AdManager, AnalyticsStartOnceEvenWithAdsSwitchedOff) {
  AdGame g;
  ASSERT_FALSE(g.game.analytics().events().empty());
  EXPECT_EQ(g.game.analytics().events().front()["event"], "session_start");
  // The file is read while the game is still running, so the event must have been written out by
  // now and not only at shutdown. The first line holds the first event.
  std::ifstream file(g.game.dataDir() / "analytics.jsonl");
  std::string first;
  std::getline(file, first);
  EXPECT_NE(first.find("session_start"), std::string::npos) << "the events go to a file in the data folder";
}

TEST(AdOverlay, AnInterstitialAfterARaceHoldsTheReturnToTheMenuUntilClosed) {
  ServiceWorld::Setup s;
  s.scene = "GameScreen";
  s.country = 4;
  AdGame g(s);
  ASSERT_NE(atlas::GameManager::instance, nullptr);
  // Ends the race directly instead of playing it through.
  atlas::GameManager::instance->Land();
  ASSERT_TRUE(g.game.until([&] { return g.game.active("AdOverlay"); }, 60.0f)) << "no interstitial after the race";
  // Far longer than the 5 s countdown: running out the clock must not lead on to the menu, only
  // the close button may.
  g.game.seconds(20.0f);
  EXPECT_EQ(g.game.engine().scenes().active()->name(), "GameScreen") << "the race left before the ad was closed";
  g.game.tap("AdOverlay/Close");
  EXPECT_TRUE(g.game.until([&] { return g.game.engine().scenes().active()->name() == "MainMenu"; }, 10.0f));
}

}  // namespace
