#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

// What the ad network reports about an ad; passed through to handlers, never read by the game.
struct AdInfo {
  std::string network;
  double revenue = 0.0;
};
struct AdError {
  int code = 0;
  std::string message;
};
struct AdReward {
  std::string label;
  int amount = 0;
};

// The advertisement mediation service: interstitial, app-open and rewarded ad units that load
// asynchronously and can then be shown. Every event is raised on the main thread, from update().
class AdService {
 public:
  enum class Kind { Interstitial, AppOpen, Rewarded };

  // The events of one kind of ad, each with the ad unit's id first.
  struct Events {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> clicked;
    // Closed by the player.
    Event<const std::string&, const AdInfo&> hidden;
    // Rewarded ads only: watched to the end, and what the watch earned the network.
    Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    Event<const std::string&, const AdInfo&> revenuePaid;
  };

  virtual ~AdService() = default;

  // The account key; must come before initialise().
  virtual void setAccountKey(const std::string& key) = 0;
  // Starts the service; `initialised` is raised once when it is ready.
  virtual void initialise() = 0;
  // Starts loading a unit; `loaded` or `loadFailed` follows.
  virtual void load(Kind kind, const std::string& unit) = 0;
  // A loaded ad of that unit can be shown now.
  virtual bool isReady(Kind kind, const std::string& unit) const = 0;
  // Begins showing the loaded ad of that unit.
  virtual void show(Kind kind, const std::string& unit) = 0;
  // Once a frame, with the frame's real (unscaled) duration: due events are raised here.
  virtual void update(float realSeconds) = 0;

  Events& events(Kind kind) {
    return kind == Kind::Interstitial ? interstitial : kind == Kind::AppOpen ? appOpen : rewarded;
  }

  Event<> initialised;
  Events interstitial, appOpen, rewarded;
};

}  // namespace engine
