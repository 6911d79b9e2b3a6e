#include "game/services/AdManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace atlas {

AdManager* AdManager::instance = nullptr;

void AdManager::created() {
  object().keepAcrossLoads();
  instance = this;
}

void AdManager::destroyed() {
  if (instance == this) instance = nullptr;
}

bool AdManager::DisplayAd(AdType, int) { return false; }

void AdManager::inspect(nlohmann::json& out) const {
  out = {{"adsAvailable", false}, {"interstitialListeners", const_cast<AdManager*>(this)->interstitialHidden.size()}};
}

}  // namespace atlas
