/*
 * Names the three kinds of ad that AdManager::DisplayAd takes.
 */
#pragma once

namespace atlas {

enum class AdType : int { Interstitial = 0, AppOpen = 1, Rewarded = 2 };

}  // namespace atlas
