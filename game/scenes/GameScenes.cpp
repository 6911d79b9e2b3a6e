#include "game/scenes/GameScenes.h"

#include "engine/app/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/content/ContentCheck.h"

namespace atlas {

bool launch(engine::Engine& engine, const LaunchOptions& options) {
  const std::string first = options.scene.empty() ? "Splash" : options.scene;
  if (!engine.scenes().has(first)) {
    engine::Log::error("There is no scene named '{}'", first);
    return false;
  }
  return engine.scenes().loadNow(first);
}

void addAutomationCommands(engine::Engine&, engine::Automation&) {}

int checkContentCommand(const std::filesystem::path& assetRoot, std::ostream& out) {
  const engine::Settings settings(assetRoot / "settings.toml");
  return checkContent(assetRoot, ContentRules::forGame(settings), out) == 0 ? 0 : 1;
}

}  // namespace atlas
