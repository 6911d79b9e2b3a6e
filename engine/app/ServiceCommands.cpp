/*
 * Registers three commands that let a script act as the user of ads, purchases and app switching.
 * The handlers check the request and the service's state, throw on a mismatch, then act on the
 * service, run one frame and reply. An ad request with neither show nor action only reads.
 */
#include "engine/app/ServiceCommands.h"

#include <stdexcept>

#include "engine/app/Automation.h"
#include "engine/core/Engine.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/TestStore.h"

namespace engine {
using nlohmann::json;

namespace {

const char* kindName(AdService::Kind kind) {
  switch (kind) {
    case AdService::Kind::Interstitial:
      return "interstitial";
    case AdService::Kind::AppOpen:
      return "appOpen";
    case AdService::Kind::Rewarded:
      return "rewarded";
  }
  return "";
}

json showingJson(const SimulatedAdNetwork& net) {
  if (!net.showing()) return nullptr;
  const auto& s = *net.showing();
  return {{"kind", kindName(s.kind)}, {"unit", s.unit}, {"remaining", s.remaining()}, {"rewarded", s.rewarded}};
}

std::string textOf(const json& r, const char* key) {
  if (!r.contains(key) || !r[key].is_string())
    throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
  return r[key].get<std::string>();
}

}  // namespace

// The handlers hold references to both arguments, so the engine and the automation must outlive
// any later use of these commands.
void addServiceCommands(Automation& automation, Engine& engine) {
  automation.addCommand("ad", [&engine, &automation](const json& r) -> json {
    // Casting the address gives null for another kind of ad service, where casting the reference
    // would throw std::bad_cast.
    auto* net = dynamic_cast<SimulatedAdNetwork*>(&engine.ads());
    if (!net) throw std::runtime_error("this run has no simulated ad network");
    if (r.contains("show")) {
      // Shows a loaded ad of a unit, the way the ad manager would (a script's way to look at one).
      const std::string kind = textOf(r, "show");
      // An unknown kind falls through to Interstitial here; the check below throws before k is
      // used.
      const AdService::Kind k = kind == "rewarded"  ? AdService::Kind::Rewarded
                                : kind == "appOpen" ? AdService::Kind::AppOpen
                                                    : AdService::Kind::Interstitial;
      if (kind != "rewarded" && kind != "appOpen" && kind != "interstitial")
        throw std::invalid_argument("\"show\" must be interstitial, appOpen or rewarded");
      const std::string unit = textOf(r, "unit");
      if (!net->isReady(k, unit)) throw std::runtime_error("no ad of \"" + unit + "\" is loaded");
      net->show(k, unit);
      automation.runFrames(1);
      return {{"ok", true}, {"showing", showingJson(*net)}};
    }
    // A plain query returns before any frame is run, so asking does not move the game on.
    if (!r.contains("action")) return {{"ok", true}, {"showing", showingJson(*net)}};
    const std::string action = textOf(r, "action");
    // This comes before the action is judged: with no ad up, even a misspelt action ends in this
    // error.
    if (!net->showing()) throw std::runtime_error("no ad is showing");
    if (action == "watch") {
      net->finishShown();
    } else if (action == "close") {
      // A refused close must leave the ad showing, because the message reads its closableIn().
      if (!net->closeShown())
        throw std::runtime_error("the ad cannot be closed yet (" + std::to_string(net->showing()->closableIn()) +
                                 " s)");
    } else if (action == "click") {
      net->clickShown();
    } else {
      throw std::invalid_argument("\"action\" must be watch, close or click");
    }
    automation.runFrames(1);
    return {{"ok", true}, {"showing", showingJson(*net)}};
  });
  automation.addCommand("store", [&engine, &automation](const json& r) -> json {
    auto* store = dynamic_cast<TestStore*>(&engine.purchases());
    if (!store) throw std::runtime_error("this run has no test store");
    const std::string answer = textOf(r, "answer");
    if (answer != "buy" && answer != "cancel") throw std::invalid_argument("\"answer\" must be buy or cancel");
    const CatalogProduct* asked = store->dialog();
    if (!asked) throw std::runtime_error("the store asks nothing now");
    // The id is copied now because the reply uses it after the dialog has been answered and a
    // frame has run, when asked may no longer point at a live product.
    const std::string product = asked->id;
    store->answerDialog(answer == "buy");
    automation.runFrames(1);
    return {{"ok", true}, {"product", product}};
  });
  automation.addCommand("app", [&engine, &automation](const json& r) -> json {
    if (!r.contains("paused") || !r["paused"].is_boolean())
      throw std::invalid_argument("\"paused\" must be true or false");
    engine.lifecycle().report(r["paused"].get<bool>());
    automation.runFrames(1);
    // Read back after the frame, so the reply gives the lifecycle's own state and not an echo of
    // the request.
    return {{"ok", true}, {"paused", engine.lifecycle().paused()}};
  });
}

}  // namespace engine
