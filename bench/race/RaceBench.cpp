// The race scene headless: a whole race flown by a script as fast as the machine goes (target: at least
// 2,000 times faster than real time), and the cost of one frame of race logic (target: at most 0.2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"
#include "game/race/RaceAutomation.h"
#include "game/scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;
constexpr float kStep = 1.0f / 60.0f;

struct Race {
  fs::path dir = fs::temp_directory_path() / ("atlas-race-bench-" + std::to_string(std::random_device{}()));
  std::unique_ptr<engine::Engine> engine;
  engine::HeadlessBackend backend;
  std::unique_ptr<engine::Automation> automation;

  Race() {
    engine::Log::setEcho(false);
    engine::EngineConfig c;
    c.assetRoot = ATLAS_SOURCE_DIR "/assets";
    c.prefsFile = dir / "save.db";
    engine = std::make_unique<engine::Engine>(std::move(c));
    atlas::LaunchOptions launch;
    launch.scene = "GameScreen";
    launch.country = 4;
    atlas::launch(*engine, launch);
    automation = std::make_unique<engine::Automation>(*engine, backend, kStep);
    atlas::addRaceAutomation(*automation);
    engine->step(kStep);
    engine->step(kStep);
  }
  ~Race() {
    automation.reset();
    engine.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// From the first frame of the race scene to the menu, every question answered right the moment it is
// live (the first frame of its countdown), through the automation protocol.
void WholeRaceByScript(benchmark::State& state) {
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    Race race;
    const auto start = std::chrono::steady_clock::now();
    const double t0 = race.engine->time().time();
    while (race.engine->scenes().active()->name() != "MainMenu") {
      atlas::GameManager* gm = atlas::GameManager::instance;
      if (gm && gm->live()) {
        const int right = gm->comps.currentQuestion->questionValues.correctAnswer;
        race.automation->handle(R"({"do":"tap","path":"Canvas/Question/AnswerArea/AnswerSpace/Answer)" +
                                std::to_string(right) + "\"}");
      } else {
        const std::string next = race.automation->handle(R"({"do":"frames","n":3600,"until":{"live":true}})");
        // After the last question the race flies on to the podium and the menu.
        if (next.find(R"("met":false)") != std::string::npos) race.automation->handle(R"({"do":"frames","n":30})");
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    wall += seconds;
    simulated += race.engine->time().time() - t0;
  }
  state.counters["timesRealTime"] = simulated / wall;
  state.counters["gameSeconds"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(WholeRaceByScript)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// One frame while a question is live: the countdown, the turning world, the animations.
void RaceFrameLogic(benchmark::State& state) {
  Race race;
  atlas::GameManager* gm = atlas::GameManager::instance;
  while (!gm->live()) race.engine->step(kStep);
  for (auto _ : state) {
    race.engine->step(kStep);
    if (gm->timer.currentTime < 5.0f) gm->timer.currentTime = 20.0f;
  }
}
BENCHMARK(RaceFrameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
