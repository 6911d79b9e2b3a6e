/*
 * Keeps a single store utility alive for the whole game and lends it the component's routines,
 * through which the utility delays its restarts.
 */
#include "game/services/IAPManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace atlas {

IAPManager* IAPManager::instance = nullptr;

void IAPManager::created() {
  if (instance) {
    // A copy leaves before making a utility, so util stays null in it; inspect allows for that.
    object().destroy();
    return;
  }
  instance = this;
  util = std::make_unique<IAPUtility>(*this);
  util->Setup();
  object().keepAcrossLoads();
}

void IAPManager::destroyed() {
  // The test keeps a departing copy from clearing the first manager's pointer.
  if (instance == this) instance = nullptr;
}

void IAPManager::retryAfter(float seconds, std::function<void()> retry) {
  startRoutine(later(seconds, std::move(retry)));
}

engine::Routine IAPManager::later(float seconds, std::function<void()> retry) {
  co_await engine::wait(seconds);
  retry();
}

void IAPManager::inspect(nlohmann::json& out) const {
  out = {{"available", util && util->available},
         {"initialized", util && util->controller != nullptr},
         {"failedStarts", util ? util->failedStarts() : 0}};
}

}  // namespace atlas
