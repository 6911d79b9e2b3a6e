#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/RenderPipeline.h"
#include "game/content/ContentCheck.h"
#include "game/content/DataManager.h"
#include "game/presentation/OutlineRenderer.h"
#include "game/scenes/Scenes.h"
#include "game/services/CatalogCheck.h"

namespace atlas {

bool launch(engine::Engine& engine, const LaunchOptions& options) {
  engine::SceneManager& scenes = engine.scenes();
  // The splash leads to build index 1, the start screen.
  scenes.add("Splash", 0, buildSplash);
  scenes.add("StartMenu", 1, buildStartMenu);
  scenes.add("MainMenu", 2, buildMainMenu);
  scenes.add("GameScreen", 3, buildGameScreen);
  scenes.add("CharSelection", 4, buildCharSelection);
  if (!options.scene.empty() && !scenes.has(options.scene)) {
    engine::Log::error(
        "There is no scene named '{}' (the scenes are Splash, StartMenu, MainMenu, GameScreen and CharSelection)",
        options.scene);
    return false;
  }
  if (options.pro) {
    engine.settings().setBool("race.pro", true);
    engine.settings().setBool("menu.pro", true);
  }

  // Every 3D scene of the game is drawn with dark outlines.
  auto outline = std::make_unique<OutlineRenderer>();
  outline->passSettings = OutlineRenderer::PassSettings::fromSettings(engine.settings());
  engine.pipeline().addFeature(std::move(outline));

  // The splash always runs first: it sets up the managers every other scene relies on.
  scenes.loadNow("Splash");
  DataManager* data = DataManager::instance;
  if (options.country) {
    const int count = data ? static_cast<int>(data->countries.size()) : 0;
    if (*options.country < 0 || *options.country >= count) {
      engine::Log::error("There is no country with id {} (the content has {} countries, ids 0 to {})", *options.country,
                         count, count - 1);
      return false;
    }
    data->country = *options.country;
  }
  // At the end of the first frame; the splash then stays out of the way.
  if (!options.scene.empty() && options.scene != "Splash") scenes.load(options.scene);
  return true;
}

int checkContentCommand(const std::filesystem::path& assetRoot, std::ostream& out) {
  const engine::Settings settings(assetRoot / "settings.toml");
  const int contentProblems = checkContent(assetRoot, ContentRules::forGame(settings), out);
  const int catalogProblems = checkCatalog(assetRoot / "catalog.json", settings.getStrings("shop.products"), out);
  return contentProblems + catalogProblems == 0 ? 0 : 1;
}

}  // namespace atlas
