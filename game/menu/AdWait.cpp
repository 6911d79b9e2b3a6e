/*
 * Event handlers only set flags, and over() turns the flags into one lasting outcome when it is
 * polled. Once that is decided, the handlers are removed and later calls just return true.
 */
#include "game/menu/AdWait.h"

#include "engine/core/Engine.h"

namespace atlas {

AdWait::AdWait(engine::Engine& engine, const engine::Object& owner, engine::AdService::Kind kind, std::string unit,
               float limitSeconds)
    : engine_(engine),
      events_(engine.ads().events(kind)),
      unit_(std::move(unit)),
      deadline_(engine.time().time() + static_cast<double>(limitSeconds)) {
  // The handlers capture this, so they must be removed before the object goes. The |= keeps a flag
  // set when an event for another unit follows.
  if (kind == engine::AdService::Kind::Rewarded)
    rewardId_ = events_.rewardReceived.add(owner, [this](const std::string& unit, const engine::AdReward&,
                                                         const engine::AdInfo&) { rewarded_ |= unit == unit_; });
  hiddenId_ =
      events_.hidden.add(owner, [this](const std::string& unit, const engine::AdInfo&) { closed_ |= unit == unit_; });
  failedId_ = events_.displayFailed.add(owner, [this](const std::string& unit, const engine::AdError&,
                                                      const engine::AdInfo&) { failed_ |= unit == unit_; });
}

AdWait::~AdWait() { stopListening(); }

// Zeroing the ids makes a second call harmless, as when the destructor runs after over() has
// already ended the wait.
void AdWait::stopListening() {
  if (rewardId_) events_.rewardReceived.remove(rewardId_);
  if (hiddenId_) events_.hidden.remove(hiddenId_);
  if (failedId_) events_.displayFailed.remove(failedId_);
  rewardId_ = hiddenId_ = failedId_ = 0;
}

// The order of the tests is the priority: a reward beats a close, and an event already noted beats
// a deadline that has passed.
bool AdWait::over() {
  if (outcome_ != Outcome::Waiting) return true;
  if (rewarded_)
    outcome_ = Outcome::Rewarded;
  else if (closed_)
    outcome_ = Outcome::Closed;
  else if (failed_)
    outcome_ = Outcome::Failed;
  else if (engine_.time().time() >= deadline_)
    outcome_ = Outcome::TimedOut;
  else
    return false;
  stopListening();
  return true;
}

}  // namespace atlas
