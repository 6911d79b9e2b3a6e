/*
 * Imitates an ad network with timers and a seeded random generator. load() queues an answer,
 * update() counts it down and adds the ad to ready_, show() takes one from there into showing_,
 * and closeShown() clears it. Outcomes are queued with post() and raised at the end of update(),
 * so callers never get an event from inside load() or show(). Nothing moves unless update() is
 * called, and loads fail until the first update() after initialise().
 */
#include "engine/platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

constexpr int kNoFill = 204;
constexpr int kNoConnection = -1009;
constexpr int kNotInitialised = -1;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -23;
const char* kNetworkName = "Atlas Race house ads";

float clamped(const char* what, float v, float lo, float hi) {
  if (v >= lo && v <= hi) return v;
  Log::warning("The ad network's {} of {} is outside {}..{}; {} is used", what, v, lo, hi, std::clamp(v, lo, hi));
  return std::clamp(v, lo, hi);
}

// An unset or empty variable keeps the current value. The number must reach the end of the text:
// "2.5" is taken, "2.5s" is logged and ignored.
void fromEnvironment(const char* name, float& value) {
  const char* text = std::getenv(name);
  if (!text || !*text) return;
  char* end = nullptr;
  const float v = std::strtof(text, &end);
  if (*end) {
    Log::warning("{}=\"{}\" is not a number; it is ignored", name, text);
    return;
  }
  value = v;
}

}  // namespace

SimulatedAdNetwork::Options SimulatedAdNetwork::Options::fromSettings(const Settings& settings) {
  Options o;
  o.latency = settings.getFloat("ads.network.latency", o.latency);
  o.fillRate = settings.getFloat("ads.network.fillRate", o.fillRate);
  o.displayFailureRate = settings.getFloat("ads.network.displayFailureRate", o.displayFailureRate);
  o.offline = settings.getBool("ads.network.offline", o.offline);
  o.interstitialSeconds = settings.getFloat("ads.network.interstitialSeconds", o.interstitialSeconds);
  o.rewardedSeconds = settings.getFloat("ads.network.rewardedSeconds", o.rewardedSeconds);
  o.appOpenSeconds = settings.getFloat("ads.network.appOpenSeconds", o.appOpenSeconds);
  // Runs last so the environment wins over the settings; it also clamps the values that came from
  // the settings.
  o.applyEnvironment();
  return o;
}

void SimulatedAdNetwork::Options::applyEnvironment() {
  fromEnvironment("ATLASRACE_ADS_LATENCY", latency);
  fromEnvironment("ATLASRACE_ADS_FILL_RATE", fillRate);
  fromEnvironment("ATLASRACE_ADS_DISPLAY_FAILURE_RATE", displayFailureRate);
  fromEnvironment("ATLASRACE_ADS_INTERSTITIAL_SECONDS", interstitialSeconds);
  fromEnvironment("ATLASRACE_ADS_REWARDED_SECONDS", rewardedSeconds);
  fromEnvironment("ATLASRACE_ADS_APP_OPEN_SECONDS", appOpenSeconds);
  // Any text but "0" means offline, and "0" brings the network online even when the settings say
  // offline.
  if (const char* off = std::getenv("ATLASRACE_ADS_OFFLINE"); off && *off) offline = std::string_view(off) != "0";
  latency = clamped("latency", latency, 0.0f, 600.0f);
  fillRate = clamped("fill rate", fillRate, 0.0f, 1.0f);
  displayFailureRate = clamped("display failure rate", displayFailureRate, 0.0f, 1.0f);
  interstitialSeconds = clamped("interstitial length", interstitialSeconds, 0.0f, 120.0f);
  rewardedSeconds = clamped("rewarded length", rewardedSeconds, 0.0f, 120.0f);
  appOpenSeconds = clamped("app-open length", appOpenSeconds, 0.0f, 120.0f);
}

// Only an interstitial makes the player wait: with a length of 5 and 3 seconds elapsed this gives
// 2. Other kinds give 0 from the start.
float SimulatedAdNetwork::Showing::closableIn() const { return kind == Kind::Interstitial ? remaining() : 0.0f; }

SimulatedAdNetwork::SimulatedAdNetwork(Options options, uint64_t seed) : options_(options), random_(seed) {}

// The house network needs no account; the key is taken and not kept.
void SimulatedAdNetwork::setAccountKey(const std::string&) {}

// Only marks the start; the next update() finishes it and raises the event. Further calls do
// nothing.
void SimulatedAdNetwork::initialise() {
  if (initialised_ || initialising_) return;
  initialising_ = true;
}

// Rates of 0 and 1 are answered without drawing, so they are certain and leave the random sequence
// where it was.
bool SimulatedAdNetwork::chance(float rate) {
  if (rate <= 0.0f) return false;
  if (rate >= 1.0f) return true;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < rate;
}

void SimulatedAdNetwork::load(Kind kind, const std::string& unit) {
  if (!initialised_) {
    post([this, kind, unit] { events(kind).loadFailed.raise(unit, {kNotInitialised, "the network is not started"}); });
    return;
  }
  const bool online = !options_.offline;
  // The outcome is drawn when the load is asked for, not when it is answered, so a later
  // setOffline() does not change it. Offline loads skip the draw.
  const bool fills = online && chance(options_.fillRate);
  loading_.push_back({options_.latency, kind, unit, fills, online ? kNoFill : kNoConnection});
}

bool SimulatedAdNetwork::isReady(Kind kind, const std::string& unit) const {
  auto it = ready_.find({kind, unit});
  return it != ready_.end() && it->second > 0;
}

float SimulatedAdNetwork::lengthOf(Kind kind) const {
  switch (kind) {
    case Kind::Interstitial:
      return options_.interstitialSeconds;
    case Kind::Rewarded:
      return options_.rewardedSeconds;
    case Kind::AppOpen:
      return options_.appOpenSeconds;
  }
  return 0.0f;
}

// Puts a loaded ad on the screen or queues a displayFailed event. The two refusals come before the
// count goes down, so they cost no loaded ad.
void SimulatedAdNetwork::show(Kind kind, const std::string& unit) {
  auto it = ready_.find({kind, unit});
  if (it == ready_.end() || it->second == 0) {
    post([this, kind, unit] { events(kind).displayFailed.raise(unit, {kNotReady, "no ad is loaded"}, {}); });
    return;
  }
  if (showing_) {
    post([this, kind, unit] { events(kind).displayFailed.raise(unit, {kDisplayFailed, "another ad is showing"}, {}); });
    return;
  }
  // The ad is used up before the failure draw, so a show that fails at this point still needs a
  // new load afterwards.
  --it->second;
  const AdInfo info{kNetworkName, kind == Kind::Rewarded ? 0.02 : 0.01};
  if (chance(options_.displayFailureRate)) {
    post([this, kind, unit, info] { events(kind).displayFailed.raise(unit, {kDisplayFailed, "the ad failed"}, info); });
    return;
  }
  // showing() reports the ad from here on, while the displayed event waits for the next delivery.
  showing_ = Showing{kind, unit, lengthOf(kind), 0.0f, false};
  ++impressions_;
  post([this, kind, unit, info] {
    events(kind).displayed.raise(unit, info);
    if (kind == Kind::Rewarded) rewarded.revenuePaid.raise(unit, info);
  });
}

void SimulatedAdNetwork::payReward() {
  // Both update() and finishShown() can get here, and update() does so each frame after the ad has
  // ended; the rewarded flag keeps the payment to one.
  if (!showing_ || showing_->kind != Kind::Rewarded || showing_->rewarded) return;
  showing_->rewarded = true;
  post([this, unit = showing_->unit] { rewarded.rewardReceived.raise(unit, {"reward", 1}, {kNetworkName, 0.02}); });
}

bool SimulatedAdNetwork::closeShown() {
  if (!showing_ || showing_->closableIn() > 0.0f) return false;
  // Kind and unit are taken out first because reset() destroys them and the queued event still
  // needs them.
  const Kind kind = showing_->kind;
  std::string unit = std::move(showing_->unit);
  showing_.reset();
  post([this, kind, unit] { events(kind).hidden.raise(unit, {kNetworkName, 0.0}); });
  return true;
}

void SimulatedAdNetwork::clickShown() {
  if (!showing_) return;
  post([this, kind = showing_->kind, unit = showing_->unit] { events(kind).clicked.raise(unit, {kNetworkName, 0.0}); });
}

// The ad stays on the screen until closeShown(). A reward is queued here, so it arrives before the
// hidden event.
void SimulatedAdNetwork::finishShown() {
  if (!showing_) return;
  showing_->elapsed = showing_->length;
  payReward();
}

// Advances the start, the loads and the shown ad, then delivers. Events posted by these steps go
// out in the same call.
void SimulatedAdNetwork::update(float realSeconds) {
  if (initialising_) {
    initialising_ = false;
    initialised_ = true;
    post([this] { initialised.raise(); });
  }
  if (!loading_.empty()) {
    // With a latency of 1 and frames of 0.4 seconds, dueIn goes 0.6, 0.2, -0.2 and the load is
    // answered on the third update.
    for (Pending& p : loading_) p.dueIn -= realSeconds;
    // Answers in the order the loads were asked for.
    for (Pending& p : loading_) {
      if (p.dueIn > 0.0f) continue;
      if (p.fills) {
        // Counted before the event is raised, so a handler for loaded can call show() straight
        // away.
        ++ready_[{p.kind, p.unit}];
        post([this, kind = p.kind, unit = p.unit] { events(kind).loaded.raise(unit, {kNetworkName, 0.0}); });
      } else {
        const char* why = p.error == kNoFill ? "no fill" : "no connection";
        post([this, kind = p.kind, unit = p.unit, code = p.error, why] {
          events(kind).loadFailed.raise(unit, {code, why});
        });
      }
    }
    // Must match the test in the loop above: an answered load left in the list would be answered
    // again next frame.
    std::erase_if(loading_, [](const Pending& p) { return p.dueIn <= 0.0f; });
  }
  if (showing_) {
    // Elapsed time stops at the length, so an ad left open keeps a remaining time of 0.
    showing_->elapsed = std::min(showing_->elapsed + realSeconds, showing_->length);
    if (showing_->elapsed >= showing_->length) payReward();
  }
  if (events_.empty()) return;
  // Handlers may call load() or show(), which can post more events. The swap sends those to the
  // other list, so the one being walked does not change and the new events wait for the next
  // update().
  delivering_.swap(events_);
  for (auto& e : delivering_) e();
  delivering_.clear();
}

}  // namespace engine
