#include "game/scenes/GameScenes.h"

#include "engine/app/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

int checkContentCommand(const std::filesystem::path&, std::ostream& out) {
  out << "content checks are not built yet\n";
  return 1;
}

}  // namespace atlas
