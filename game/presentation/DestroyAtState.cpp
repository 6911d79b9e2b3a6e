/*
 * Hooks the animator's state-entry callback at creation, so entering `state` calls Die; without an
 * animator or a SelfDestruct nothing is hooked.
 */
#include "game/presentation/DestroyAtState.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/presentation/SelfDestruct.h"

namespace atlas {

void DestroyAtState::created() {
  auto* animator = object().get<engine::Animator>();
  auto* self = object().get<SelfDestruct>();
  if (!animator || !self) return;
  animator->onStateEnter = [this, self](const std::string& entered) {
    if (entered == state) self->Die();
  };
}

}  // namespace atlas
