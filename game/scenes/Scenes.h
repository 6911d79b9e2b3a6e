#pragma once

namespace engine {
class Scene;
}

namespace atlas {

// The builders of the game's scenes.
void buildSplash(engine::Scene& scene);
void buildStartMenu(engine::Scene& scene);
void buildCharSelection(engine::Scene& scene);
void buildMainMenu(engine::Scene& scene);
void buildGameScreen(engine::Scene& scene);

}  // namespace atlas
