/*
 * Stands in for a store's review service with a dialog in the scene. A request hands out a
 * numbered token, and a launch spends that token and keeps the caller's callback until the player
 * answers. That stored callback is also the open state: the dialog counts as showing while it is
 * set. Both ways out, a rating or a refusal, end in close, which records the answer and then tells
 * the caller.
 */
#include "game/menu/ReviewDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/SceneSignals.h"

namespace atlas {

// Puts an answer off to the next frame, so the callback never runs inside the call that asked for
// it. The owner is held weakly: if it is gone by then, the answer is dropped.
engine::Routine ReviewDialog::answerLater(std::weak_ptr<void> owner, Done answer) {
  co_await engine::nextFrame();
  if (!owner.expired()) answer();
}

void ReviewDialog::requestReviewInfo(const engine::Object& owner, std::function<void(const InfoResult&)> done) {
  InfoResult result;
  if (available)
    result.info = engine::ReviewInfo{"desktop-review-" + std::to_string(++issued_)};
  else
    result.error = 1;  // no store on this device
  startRoutine(answerLater(owner.lifetime(), [done = std::move(done), result] { done(result); }));
}

void ReviewDialog::launchReview(const engine::Object& owner, const std::optional<engine::ReviewInfo>& info,
                                std::function<void()> done) {
  const bool fresh = info && std::find(used_.begin(), used_.end(), info->token) == used_.end();
  if (!fresh || showing()) {
    engine::Log::info("The store review was launched {}: nothing is shown",
                      info ? "again with the same info" : "without info");
    // A refused launch still completes, so a caller that waits for the callback is not left
    // waiting.
    startRoutine(answerLater(owner.lifetime(), std::move(done)));
    return;
  }
  // The token is spent only here, when the dialog really opens. One refused because another review
  // was showing can be launched later.
  used_.push_back(info->token);
  owner_ = owner.lifetime();
  done_ = std::move(done);
  ChooseStars(0);
  show(thanks, false);
  show(&panel->object(), true);
  fire(panel, "In");
}

void ReviewDialog::ChooseStars(int count) {
  // With five stars a count of 7 becomes 5, while 0 dims them all and disables the rate button.
  chosen_ = std::clamp(count, 0, static_cast<int>(stars.size()));
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->color = static_cast<int>(i) < chosen_ ? litStar : dimStar;
  if (rateButton) rateButton->interactable = chosen_ > 0;
}

void ReviewDialog::RateNow() {
  if (!showing() || chosen_ == 0) return;
  if (rateButton) rateButton->interactable = false;
  show(thanks, true);
  startRoutine(closeAfterThanks());
}

engine::Routine ReviewDialog::closeAfterThanks() {
  co_await engine::wait(1.0f);
  close(chosen_);
}

void ReviewDialog::NotNow() {
  if (showing()) close(0);
}

void ReviewDialog::close(int answer) {
  answers_.push_back(answer);
  if (answer > 0)
    engine::Log::info("Store review: {} of 5 stars", answer);
  else
    engine::Log::info("Store review: not now");
  fire(panel, "Out");
  // The callback is moved out and the member cleared before the call, so the dialog no longer
  // counts as showing when the caller hears of it.
  Done done = std::move(done_);
  done_ = nullptr;
  if (!owner_.expired() && done) done();
}

void ReviewDialog::inspect(nlohmann::json& out) const {
  out = {{"available", available}, {"showing", showing()}, {"chosen", chosen_}, {"answers", answers_}};
}

}  // namespace atlas
