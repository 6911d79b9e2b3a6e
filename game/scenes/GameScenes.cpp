#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"

namespace atlas {

void registerScenes(engine::SceneManager&) {}

}  // namespace atlas
