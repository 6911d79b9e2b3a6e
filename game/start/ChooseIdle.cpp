/*
 * Chains itself onto the animator's state-entry callback, so that entering a listed state rolls
 * the number the controller's next transition reads.
 */
#include "game/start/ChooseIdle.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace atlas {

void ChooseIdle::created() {
  animator = object().get<engine::Animator>();
  if (!animator) {
    engine::Log::error("'{}' has no animation controller to choose idles for", object().path());
    return;
  }
  // Behind whatever else listens to the controller's states.
  animator->onStateEnter = [this, before = std::move(animator->onStateEnter)](const std::string& state) {
    if (before) before(state);
    OnStateEnter(state);
  };
}

// The upper bound of the range is exclusive, and a state outside the list leaves the parameter as
// it was.
void ChooseIdle::OnStateEnter(const std::string& state) {
  if (animator && std::find(states.begin(), states.end(), state) != states.end())
    animator->setInteger(kParameter, engine().random().range(1, 4));
}

}  // namespace atlas
