#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AdService.h"

namespace engine {

class Settings;

// A stand-in for an ad mediation network on machines that have none. Loads finish after a latency and
// fill at a fill rate; while offline every load fails; a show can fail at a display failure rate. An ad
// that shows runs for its length in real time: an interstitial can be closed once its countdown is over,
// a rewarded ad can be closed at any time but pays its reward only when watched to the end, an app-open
// ad can be closed at once. Whoever draws the ad (the game's overlay) reads showing() and calls
// closeShown(); every event is raised from update(), on the main thread.
class SimulatedAdNetwork : public AdService {
 public:
  struct Options {
    float latency = 1.0f;             // seconds from a load to its answer
    float fillRate = 1.0f;            // share of loads that get an ad
    float displayFailureRate = 0.0f;  // share of shows that fail
    bool offline = false;             // every load fails as if there were no connection
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    float appOpenSeconds = 4.0f;

    // [ads.network] of the settings, then the environment (ATLASRACE_ADS_LATENCY, ATLASRACE_ADS_FILL_RATE,
    // ATLASRACE_ADS_DISPLAY_FAILURE_RATE, ATLASRACE_ADS_OFFLINE, ATLASRACE_ADS_INTERSTITIAL_SECONDS,
    // ATLASRACE_ADS_REWARDED_SECONDS, ATLASRACE_ADS_APP_OPEN_SECONDS) over it. Values out of range are
    // logged and clamped.
    static Options fromSettings(const Settings& settings);
    void applyEnvironment();
  };

  // The ad on the screen.
  struct Showing {
    Kind kind = Kind::Interstitial;
    std::string unit;
    float length = 0.0f;    // seconds the ad runs
    float elapsed = 0.0f;   // seconds shown so far
    bool rewarded = false;  // a rewarded ad whose reward has been paid
    // Seconds until the close button may be used (0 once it may).
    float closableIn() const;
    float remaining() const { return length > elapsed ? length - elapsed : 0.0f; }
  };

  explicit SimulatedAdNetwork(Options options, uint64_t seed = 1);

  void setAccountKey(const std::string& key) override;
  void initialise() override;
  void load(Kind kind, const std::string& unit) override;
  bool isReady(Kind kind, const std::string& unit) const override;
  void show(Kind kind, const std::string& unit) override;
  void update(float realSeconds) override;

  const std::optional<Showing>& showing() const { return showing_; }
  // How many ads have been put on the screen since the start; a new ad moves it on.
  uint64_t impressions() const { return impressions_; }
  // The player closes the ad on the screen; false while it cannot be closed yet (an interstitial's
  // countdown) or when nothing shows.
  bool closeShown();
  // The player taps the ad itself.
  void clickShown();
  // Runs the shown ad to its end at once, as if it had been watched (scripts and tests).
  void finishShown();

  // Switches the connection off or on; loads under way keep the state they started with.
  void setOffline(bool offline) { options_.offline = offline; }
  const Options& options() const { return options_; }

 private:
  struct Pending {
    float dueIn;
    Kind kind;
    std::string unit;
    bool fills;
    int error;  // why a load that does not fill failed
  };
  using Unit = std::pair<Kind, std::string>;
  bool chance(float rate);
  float lengthOf(Kind kind) const;
  void payReward();
  // Events wait for the next update, as they would coming from another process.
  void post(std::function<void()> event) { events_.push_back(std::move(event)); }

  Options options_;
  std::mt19937_64 random_;
  bool initialising_ = false, initialised_ = false;
  std::vector<Pending> loading_;
  std::map<Unit, int> ready_;  // loaded ads per unit
  std::optional<Showing> showing_;
  std::vector<std::function<void()>> events_, delivering_;
  uint64_t impressions_ = 0;
};

}  // namespace engine
