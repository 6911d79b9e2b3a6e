#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/AdService.h"
#include "game/services/AdType.h"

namespace atlas {

using engine::AdInfo;

// The game's one contact with the ad network: it starts the network, keeps an interstitial, an app-open
// and the rewarded units loaded, loads a unit again after it was shown or failed to show, retries failed
// loads with a back-off of 2^min(6, n) seconds, shows an app-open ad when the app comes back from the
// background, starts the analytics, and offers DisplayAd. It gives no reward and waits for
// nothing: a caller that was answered true listens to the network's events itself (through service()).
class AdManager : public engine::Component {
 public:
  // Designer settings.
  bool enableAds = true;
  std::string sdkKey;
  std::string interstitialId;
  std::string appOpenId;
  std::vector<std::string> rewardedIds;  // slot 0: the spin reward, slot 1: the extra life

  static AdManager* instance;

  // Shows a ready ad of that kind (for Rewarded, the unit in slot `num`); true when a show was asked for.
  bool DisplayAd(AdType type, int num);

  // Register the manager's handlers for one kind and start its first load; run once the network is up.
  void InitializeInterstitialAds();
  void InitializeAppOpenAds();
  void InitializeRewardedAds();

  // The ad network whose events callers listen to.
  engine::AdService& service() const;

  std::string typeName() const override { return "AdManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  using Kind = engine::AdService::Kind;
  void LoadInterstitial();
  void LoadAppOpen();
  void LoadRewardedAd(std::string id);
  // One more consecutive failure of a kind, and the reload after its back-off.
  void retryLater(int& counter, Kind kind, std::string unit);
  engine::Routine reloadAfter(float seconds, Kind kind, std::string unit);
  void reload(Kind kind, const std::string& unit);

  int interstitialRetry = 0;
  int appOpenRetry = 0;
  int rewardedRetry = 0;
};

}  // namespace atlas
