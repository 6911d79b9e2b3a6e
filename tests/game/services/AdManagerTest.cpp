/*
 * Checks when the ad manager loads, retries and shows ads, against a fake network whose successes
 * and failures the test triggers itself. The fixture builds a scene with one manager and runs a
 * frame, after which the start-up loads are on record. A test then raises network events or lets
 * game time pass, and compares the recorded loads and shows with what it expects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/services/AdManager.h"
#include "tests/support/FakeAdService.h"
#include "tests/support/TestWorld.h"

namespace {

using Kind = engine::AdService::Kind;

struct AdFixture {
  explicit AdFixture(bool enableAds = true) {
    auto service = std::make_unique<testsupport::FakeAdService>();
    // Taken before the move below: from then on the world holds the service, and this pointer is
    // good only as long as `world` lives.
    ads = service.get();
    world = std::make_unique<testsupport::TestWorld>(testsupport::sourceDir() / "assets", std::filesystem::path{}, 1,
                                                     std::move(service));
    world->scene("Ads", [enableAds](engine::Scene& s) {
      auto& m = s.create("Ads").add<atlas::AdManager>();
      // The switch and the ids are set while the scene is being built, before the first frame,
      // because the manager starts the network with them.
      m.enableAds = enableAds;
      m.sdkKey = "key";
      m.interstitialId = "inter";
      m.appOpenId = "open";
      m.rewardedIds = {"spin", "life"};
    });
    world->frames(1);  // the network reports that it is up
  }
  atlas::AdManager& manager() { return *atlas::AdManager::instance; }
  // How many loads of that unit the network has been asked for.
  size_t loadsOf(Kind kind, const std::string& unit) const {
    size_t n = 0;
    for (const auto& l : ads->loads) n += l == testsupport::FakeAdService::Unit{kind, unit};
    return n;
  }
  testsupport::FakeAdService* ads = nullptr;
  std::unique_ptr<testsupport::TestWorld> world;
};

TEST(AdManager, StartsTheNetworkAndLoadsEveryUnitInOrder) {
  AdFixture f;
  EXPECT_EQ(f.ads->accountKey, "key");
  using U = testsupport::FakeAdService::Unit;
  EXPECT_EQ(
      f.ads->loads,
      (std::vector<U>{
          {Kind::Interstitial, "inter"}, {Kind::AppOpen, "open"}, {Kind::Rewarded, "spin"}, {Kind::Rewarded, "life"}}));
}

TEST(AdManager, SwitchedOffItStartsNothingAndShowsNothing) {
  AdFixture f(false);
  EXPECT_FALSE(f.ads->initialiseAsked);
  EXPECT_TRUE(f.ads->accountKey.empty());
  // The unit is made ready on purpose, so the refusal can come only from the switch.
  f.ads->setReady(Kind::Interstitial, "inter");
  EXPECT_FALSE(f.manager().DisplayAd(atlas::AdType::Interstitial, 0));
  EXPECT_TRUE(f.ads->shows.empty());
}

TEST(AdManager, DisplayAdShowsOnlyAReadyUnitOfAKnownKind) {
  AdFixture f;
  EXPECT_FALSE(f.manager().DisplayAd(atlas::AdType::Interstitial, 0));
  // "life" is entry 1 of the rewarded units. Entry 0 is therefore not ready, 2 lies past the end
  // and 7 is no known kind; none of these may reach the network.
  f.ads->setReady(Kind::Rewarded, "life");
  EXPECT_FALSE(f.manager().DisplayAd(atlas::AdType::Rewarded, 0));
  EXPECT_FALSE(f.manager().DisplayAd(atlas::AdType::Rewarded, 2));
  EXPECT_FALSE(f.manager().DisplayAd(static_cast<atlas::AdType>(7), 1));
  EXPECT_TRUE(f.manager().DisplayAd(atlas::AdType::Rewarded, 1));
  ASSERT_EQ(f.ads->shows.size(), 1u);
  EXPECT_EQ(f.ads->shows[0].second, "life");
}

TEST(AdManager, FailedLoadsBackOffTwoFourEightAndASuccessStartsOver) {
  AdFixture f;
  // After each failure the reload comes exactly at the back-off, not a frame before.
  auto expectReloadAfter = [&](float seconds) {
    const size_t before = f.loadsOf(Kind::Interstitial, "inter");
    f.ads->failLoad(Kind::Interstitial, "inter");
    // For a back-off of 2 s this looks at 1.95 s, when nothing may have happened, and at 2.05 s,
    // when exactly one load must have been added.
    f.world->seconds(seconds - 0.05f);
    EXPECT_EQ(f.loadsOf(Kind::Interstitial, "inter"), before) << "too early for a back-off of " << seconds;
    f.world->seconds(0.1f);
    EXPECT_EQ(f.loadsOf(Kind::Interstitial, "inter"), before + 1) << "no reload after " << seconds;
  };
  expectReloadAfter(2);
  expectReloadAfter(4);
  expectReloadAfter(8);
  // A loaded unit clears the failure count, so the next wait is 2 s again and not 16.
  f.ads->interstitial.loaded.raise("inter", {});
  expectReloadAfter(2);
  // The wait doubles with each failure in a row up to 64 s, where the seventh failure stays.
  for (float s : {4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) expectReloadAfter(s);
}

TEST(AdManager, RewardedUnitsShareOneCounterAndEachRetryReloadsItsOwnUnit) {
  AdFixture f;
  // The first failure sets the shared count to 1 and waits 2 s, the second sets it to 2 and waits
  // 4 s. So only "life" is back at 2.05 s, and "spin" follows by 4.05 s.
  f.ads->failLoad(Kind::Rewarded, "life");
  f.ads->failLoad(Kind::Rewarded, "spin");
  const size_t life = f.loadsOf(Kind::Rewarded, "life"), spin = f.loadsOf(Kind::Rewarded, "spin");
  f.world->seconds(2.05f);
  EXPECT_EQ(f.loadsOf(Kind::Rewarded, "life"), life + 1);
  EXPECT_EQ(f.loadsOf(Kind::Rewarded, "spin"), spin);
  f.world->seconds(2.0f);
  EXPECT_EQ(f.loadsOf(Kind::Rewarded, "spin"), spin + 1);
}

TEST(AdManager, AShownAdIsLoadedAgainWhenClosedOrWhenItFailsToShow) {
  AdFixture f;
  f.ads->setReady(Kind::Rewarded, "spin");
  ASSERT_TRUE(f.manager().DisplayAd(atlas::AdType::Rewarded, 0));
  const size_t spin = f.loadsOf(Kind::Rewarded, "spin");
  f.ads->rewarded.hidden.raise("spin", {});  // closed early, without a reward
  EXPECT_EQ(f.loadsOf(Kind::Rewarded, "spin"), spin + 1);
  f.ads->failDisplay(Kind::Interstitial, "inter");
  // One load from the start plus one at once after the failed display, with no back-off between
  // them.
  EXPECT_EQ(f.loadsOf(Kind::Interstitial, "inter"), 2u);
}

}  // namespace
