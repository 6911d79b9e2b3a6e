#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AdService.h"

namespace testsupport {

// An ad network that a test drives by hand: units are ready when the test says so, a show is only
// recorded, and the test raises the events a real network would (a watched or closed ad, a failure).
class FakeAdService : public engine::AdService {
 public:
  void setAccountKey(const std::string& key) override { accountKey = key; }
  void initialise() override { initialiseAsked = true; }
  void load(Kind kind, const std::string& unit) override { loads.push_back({kind, unit}); }
  bool isReady(Kind kind, const std::string& unit) const override { return ready.count({kind, unit}) > 0; }
  void show(Kind kind, const std::string& unit) override {
    ready.erase({kind, unit});
    shows.push_back({kind, unit});
  }
  void update(float) override {
    if (initialiseAsked && !initialisedRaised) {
      initialisedRaised = true;
      initialised.raise();
    }
  }

  void setReady(Kind kind, const std::string& unit) { ready.insert({kind, unit}); }
  // A shown interstitial or app-open ad closed by the player.
  void close(Kind kind, const std::string& unit) { events(kind).hidden.raise(unit, {}); }
  // A shown rewarded ad watched to its end, then closed.
  void watch(const std::string& unit) {
    rewarded.rewardReceived.raise(unit, {"reward", 1}, {});
    rewarded.hidden.raise(unit, {});
  }
  void failDisplay(Kind kind, const std::string& unit) { events(kind).displayFailed.raise(unit, {1, "failed"}, {}); }
  void failLoad(Kind kind, const std::string& unit) { events(kind).loadFailed.raise(unit, {2, "no fill"}); }

  using Unit = std::pair<Kind, std::string>;
  std::string accountKey;
  bool initialiseAsked = false, initialisedRaised = false;
  std::set<Unit> ready;
  std::vector<Unit> loads, shows;
};

}  // namespace testsupport
