// Entering the main menu headless: the scene built (every country's statistics row included) and its
// start sequence run, from the moment the load happens (target: at most 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "game/menu/MainMenuManager.h"
#include "game/scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

void EnterTheMenu(benchmark::State& state) {
  engine::Log::setEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("atlas-menu-bench-" + std::to_string(std::random_device{}()));
  {
    engine::EngineConfig c;
    c.assetRoot = ATLAS_SOURCE_DIR "/assets";
    c.prefsFile = dir / "save.db";
    engine::Engine e(std::move(c));
    // A player some way into the game: half the countries raced, both tutorials seen.
    for (int i = 0; i < 40; ++i) e.prefs().setInt("Placement" + std::to_string(i), 1 + i % 9);
    e.prefs().setInt("SpinTutorial", 1);
    e.prefs().setInt("ReturninTutorial", 1);
    atlas::LaunchOptions launch;
    launch.scene = "Splash";
    atlas::launch(e, launch);
    e.scenes().add("Blank", -1, [](engine::Scene&) {});
    e.step(1.0f / 60.0f);
    for (auto _ : state) {
      e.scenes().loadNow("MainMenu");
      benchmark::DoNotOptimize(atlas::MainMenuManager::instance);
      state.PauseTiming();
      e.step(1.0f / 60.0f);
      e.scenes().loadNow("Blank");  // the menu's objects go outside the measured part
      engine::Log::drain();
      state.ResumeTiming();
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(EnterTheMenu)->Unit(benchmark::kMillisecond);

}  // namespace
