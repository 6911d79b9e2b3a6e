#pragma once

namespace engine {
class SceneManager;
}

namespace atlas {

// Registers every scene of the game with its name and build index.
void registerScenes(engine::SceneManager& scenes);

}  // namespace atlas
