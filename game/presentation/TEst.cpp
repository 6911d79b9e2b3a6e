/*
 * Moves and turns its object on each update, scaled by frame time so that the frame rate does not
 * change the speed.
 */
#include "game/presentation/TEst.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace atlas {

void TEst::update() {
  const float dt = engine().time().deltaTime();
  engine::Transform& t = object().transform();
  t.translate({dt, dt, dt});
  t.rotate({1.0f, 0.0f, 0.0f}, 100.0f * dt);
}

}  // namespace atlas
