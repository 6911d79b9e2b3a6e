/*
 * Fires a named trigger on an animator picked in the scene; with no animator set, it logs a
 * warning and does nothing more.
 */
#include "game/presentation/SceneInteractable.h"

#include "engine/anim/Animator.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace atlas {

void SceneInteractable::doInteract() {
  if (!toPlay) {
    engine::Log::warning("'{}' has no animation to play '{}' on", object().path(), trigger);
    return;
  }
  toPlay->setTrigger(trigger);
}

void SceneInteractable::remap(const engine::CloneContext& ctx) { toPlay = ctx.map(toPlay); }

}  // namespace atlas
