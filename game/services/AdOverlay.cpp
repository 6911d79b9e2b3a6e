/*
 * Keeps the ad screen in step with the simulated network by polling it. Each update compares the
 * ad the network is showing with what was drawn last: a new impression goes through begin, a
 * vanished ad through end, and a changed count or reward through showSeconds. The network owns the
 * state of the ad, so Close and Click only pass the tap on and the screen follows at the next
 * update. wire has to come before created, which checks the parts once.
 */
#include "game/services/AdOverlay.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/services/ServiceText.h"

namespace atlas {

using Kind = engine::AdService::Kind;

namespace {
constexpr float kCountWidth = 130.0f;  // the round count of an interstitial, where its close button comes
constexpr float kRewardedCountWidth = 420.0f;
constexpr float kCornerGap = 40.0f;
}  // namespace

void AdOverlay::wire(const Parts& parts, std::vector<Creative> creatives) {
  parts_ = parts;
  creatives_ = std::move(creatives);
}

void AdOverlay::created() {
  // The cast gives null for any other ad service, and update then returns at once.
  network_ = dynamic_cast<engine::SimulatedAdNetwork*>(&engine().ads());
  // An empty creative list counts as unwired too, because begin takes a remainder by its size.
  wired_ = parts_.screen && parts_.art && parts_.title && parts_.body && parts_.countdown && parts_.countdownBox &&
           parts_.close && parts_.hint && parts_.sound && !creatives_.empty();
  if (!wired_) engine::Log::error("The ad overlay is missing some of its parts; ads will not be drawn");
  if (parts_.screen) parts_.screen->setActive(false);
}

void AdOverlay::update() {
  if (!wired_ || !network_) return;
  const auto& ad = network_->showing();
  if (!ad) {
    if (showing_) end();
    return;
  }
  // The impression number tells two ads apart when one follows the other with no empty frame
  // between them.
  if (!showing_ || network_->impressions() != shownImpression_) begin();
  const bool rewardedKind = ad->kind == Kind::Rewarded;
  const float left = rewardedKind ? ad->remaining() : ad->closableIn();
  // Rounding up keeps the count at 1 until the time has fully run out: 4.2 seconds left shows 5,
  // and 0.1 shows 1.
  const int seconds = static_cast<int>(std::ceil(left));
  if (seconds != shownSeconds_ || ad->rewarded != shownRewarded_) showSeconds(seconds, rewardedKind);
  parts_.close->object().setActive(ad->closableIn() <= 0.0f);
}

void AdOverlay::begin() {
  showing_ = true;
  shownImpression_ = network_->impressions();
  // The counter keeps growing and the remainder picks the ad: with three creatives the order is 0,
  // 1, 2, 0.
  const Creative& c = creatives_[creative_++ % creatives_.size()];
  parts_.art->picture = c.picture;
  parts_.title->text = serviceText(c.title);
  parts_.body->text = serviceText(c.body);
  // No count of zero or more equals -1, so the update that called begin goes on to fill in the
  // labels.
  shownSeconds_ = -1;
  shownRewarded_ = false;
  parts_.screen->setActive(true);
  // The fixed labels follow the language too, which may have changed since the last ad.
  refreshLabels(*parts_.screen);
}

void AdOverlay::end() {
  showing_ = false;
  parts_.screen->setActive(false);
}

void AdOverlay::showSeconds(int seconds, bool rewarded) {
  shownSeconds_ = seconds;
  const auto& ad = *network_->showing();
  shownRewarded_ = ad.rewarded;
  // A rewarded ad says how long until the reward; an interstitial, how long until it can be closed.
  // An ad that can be closed and pays nothing more shows no count.
  parts_.countdownBox->object().setActive(seconds > 0);
  parts_.countdownBox->sizeDelta.x = rewarded ? kRewardedCountWidth : kCountWidth;
  // A rewarded ad may offer its close button while the count still runs, so its box moves aside to
  // x = -130 - 80 = -210.
  parts_.countdownBox->anchoredPosition.x = rewarded ? -kCountWidth - kCornerGap * 2 : -kCornerGap;
  parts_.countdown->text =
      rewarded ? serviceText(UiText::adRewardIn) + " " + std::to_string(seconds) : std::to_string(seconds);
  parts_.hint->object().setActive(rewarded);
  parts_.hint->text = serviceText(ad.rewarded ? UiText::adRewardEarned : UiText::adRewardHint);
  parts_.hint->color = ad.rewarded ? glm::vec4(0.45f, 1.0f, 0.45f, 1.0f) : glm::vec4(1.0f);
}

void AdOverlay::Close() {
  if (!network_ || !network_->closeShown()) return;
  parts_.sound->play(sounds::PanelClose);
}

void AdOverlay::Click() {
  if (!network_) return;
  network_->clickShown();
  parts_.sound->play(sounds::ButtonTap);
}

void AdOverlay::inspect(nlohmann::json& out) const {
  out = {{"showing", showing_}, {"creative", creative_}, {"simulated", network_ != nullptr}};
}

}  // namespace atlas
