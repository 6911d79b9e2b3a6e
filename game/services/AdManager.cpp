/*
 * Keeps one ad of each kind loading in the background and shows one on request. Once the ad
 * service reports that it is initialised, handlers are attached for each kind and the first loads
 * begin. From then on the events drive the cycle: a hidden or undisplayable ad loads the next, and
 * a failed load is tried again after a growing count is turned into a delay. DisplayAd never
 * waits; it shows an ad only if one is ready.
 */
#include "game/services/AdManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/Backoff.h"

namespace atlas {

AdManager* AdManager::instance = nullptr;

engine::AdService& AdManager::service() const { return engine().ads(); }

void AdManager::created() {
  object().keepAcrossLoads();
  instance = this;
  // Subscribed before initialise() is called below, so the event cannot be missed even if it comes
  // at once.
  service().initialised.add(object(), [this] {
    InitializeInterstitialAds();
    InitializeAppOpenAds();
    InitializeRewardedAds();
  });
  // Back from the background: an app-open ad, if one is ready (the answer does not matter).
  engine().lifecycle().pauseChanged.add(object(), [this](bool paused) {
    if (!paused && enableAds) DisplayAd(AdType::AppOpen, 0);
  });
  if (enableAds) {
    service().setAccountKey(sdkKey);
    service().initialise();
  }
  // Analytics start whether or not ads are enabled.
  engine().analytics().start();
}

void AdManager::destroyed() {
  // Clears the pointer only if it is still this object's, so a manager that goes late does not
  // wipe out its successor.
  if (instance == this) instance = nullptr;
}

void AdManager::InitializeInterstitialAds() {
  engine::AdService::Events& ev = service().interstitial;
  // A successful load resets the count, so the next failure starts again from the shortest step of
  // the backoff sequence.
  ev.loaded.add(object(), [this](const std::string&, const AdInfo&) { interstitialRetry = 0; });
  ev.loadFailed.add(object(), [this](const std::string& unit, const engine::AdError&) {
    retryLater(interstitialRetry, Kind::Interstitial, unit);
  });
  ev.displayed.add(object(), [](const std::string&, const AdInfo&) {});
  ev.clicked.add(object(), [](const std::string&, const AdInfo&) {});
  // A shown ad is used up, so its replacement is requested as soon as it closes; a failed display
  // does the same.
  ev.hidden.add(object(), [this](const std::string&, const AdInfo&) { LoadInterstitial(); });
  ev.displayFailed.add(object(),
                       [this](const std::string&, const engine::AdError&, const AdInfo&) { LoadInterstitial(); });
  LoadInterstitial();
}

void AdManager::InitializeAppOpenAds() {
  engine::AdService::Events& ev = service().appOpen;
  ev.loaded.add(object(), [this](const std::string&, const AdInfo&) { appOpenRetry = 0; });
  ev.loadFailed.add(object(), [this](const std::string& unit, const engine::AdError&) {
    retryLater(appOpenRetry, Kind::AppOpen, unit);
  });
  ev.displayFailed.add(object(), [this](const std::string&, const engine::AdError&, const AdInfo&) { LoadAppOpen(); });
  ev.hidden.add(object(), [this](const std::string&, const AdInfo&) { LoadAppOpen(); });
  LoadAppOpen();
}

// There can be several rewarded units, so the handlers reload the unit named by the event. The
// retry count is shared: if two units fail in a row, the first waits backoffSeconds(1) and the
// second backoffSeconds(2), and a load of either resets it.
void AdManager::InitializeRewardedAds() {
  engine::AdService::Events& ev = service().rewarded;
  ev.loaded.add(object(), [this](const std::string&, const AdInfo&) { rewardedRetry = 0; });
  ev.loadFailed.add(object(), [this](const std::string& unit, const engine::AdError&) {
    retryLater(rewardedRetry, Kind::Rewarded, unit);
  });
  ev.displayed.add(object(), [](const std::string&, const AdInfo&) {});
  ev.clicked.add(object(), [](const std::string&, const AdInfo&) {});
  ev.revenuePaid.add(object(), [](const std::string&, const AdInfo&) {});
  ev.hidden.add(object(), [this](const std::string& unit, const AdInfo&) { LoadRewardedAd(unit); });
  ev.displayFailed.add(
      object(), [this](const std::string& unit, const engine::AdError&, const AdInfo&) { LoadRewardedAd(unit); });
  ev.rewardReceived.add(object(), [](const std::string&, const engine::AdReward&, const AdInfo&) {});
  for (const std::string& id : rewardedIds) LoadRewardedAd(id);
}

// True means that the service was asked to show the ad, not that it was watched. `num` picks the
// rewarded slot and is ignored for the other types.
bool AdManager::DisplayAd(AdType type, int num) {
  if (!enableAds) return false;
  switch (type) {
    case AdType::Rewarded: {
      // With two units set, slots 0 and 1 are valid; 2 or -1 is logged and refused before the list
      // is indexed.
      if (num < 0 || num >= static_cast<int>(rewardedIds.size())) {
        engine::Log::error("There is no rewarded ad unit in slot {} ({} are set)", num, rewardedIds.size());
        return false;
      }
      const std::string& unit = rewardedIds[static_cast<size_t>(num)];
      if (!service().isReady(Kind::Rewarded, unit)) return false;
      service().show(Kind::Rewarded, unit);
      return true;
    }
    case AdType::AppOpen:
      if (!service().isReady(Kind::AppOpen, appOpenId)) return false;
      service().show(Kind::AppOpen, appOpenId);
      return true;
    case AdType::Interstitial:
      if (!service().isReady(Kind::Interstitial, interstitialId)) return false;
      service().show(Kind::Interstitial, interstitialId);
      return true;
  }
  return false;
}

void AdManager::LoadInterstitial() { reload(Kind::Interstitial, interstitialId); }
void AdManager::LoadAppOpen() { reload(Kind::AppOpen, appOpenId); }
void AdManager::LoadRewardedAd(std::string id) { reload(Kind::Rewarded, id); }

// First loads, replacements and retries all pass through here, so a retry that wakes after ads
// were turned off does nothing.
void AdManager::reload(Kind kind, const std::string& unit) {
  if (enableAds) service().load(kind, unit);
}

// `counter` is a reference to the kind's own member, raised before use, so the first failure asks
// for backoffSeconds(1).
void AdManager::retryLater(int& counter, Kind kind, std::string unit) {
  ++counter;
  const float delay = backoffSeconds(counter);
  // Every failure gets its own timer, so retries of several units failing at once are all kept.
  startRoutine(reloadAfter(delay, kind, std::move(unit)));
}

// `unit` is taken by value because the coroutine outlives its caller; a reference could dangle by
// the time the wait ends.
engine::Routine AdManager::reloadAfter(float seconds, Kind kind, std::string unit) {
  co_await engine::wait(seconds);
  reload(kind, unit);
}

// Replaces whatever `out` held with the settings and the current retry counts.
void AdManager::inspect(nlohmann::json& out) const {
  out = {{"enableAds", enableAds},        {"interstitialId", interstitialId},       {"appOpenId", appOpenId},
         {"rewardedIds", rewardedIds},    {"interstitialRetry", interstitialRetry}, {"appOpenRetry", appOpenRetry},
         {"rewardedRetry", rewardedRetry}};
}

}  // namespace atlas
