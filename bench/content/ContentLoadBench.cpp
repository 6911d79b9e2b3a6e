// Loading the content: both question tables, both user-interface text tables and the rival names, as
// the game does at start-up and on a language switch. Target: at most 5 ms for all of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"

namespace {

namespace fs = std::filesystem;

// The game's content once it has been generated, the small test content until then.
fs::path contentRoot() {
  const fs::path assets = fs::path(ATLAS_SOURCE_DIR) / "assets";
  if (fs::exists(assets / "Data/EN Data.txt")) return assets;
  return fs::path(ATLAS_SOURCE_DIR) / "tests/fixtures/content";
}

std::unique_ptr<engine::Engine> world() {
  engine::EngineConfig c;
  c.assetRoot = contentRoot();
  return std::make_unique<engine::Engine>(std::move(c));
}

atlas::DataManager& splash(engine::Engine& e) {
  atlas::DataManager* data = nullptr;
  e.scenes().add("Splash", 0, [&](engine::Scene& s) {
    engine::Object& o = s.create("Managers");
    o.add<atlas::PlayerData>();
    data = &o.add<atlas::DataManager>();
    data->applySettings(e.settings());
  });
  e.scenes().loadNow("Splash");
  return *data;
}

void readBoth(atlas::DataManager& data) {
  data.lang = atlas::LocalLanguage::EN;
  data.ReadFile();
  data.lang = atlas::LocalLanguage::TR;
  data.ReadFile();
  data.LoadBots();
}

// Everything read again by a store that has already seen the pictures once.
void ReadBothLanguagesAndRivals(benchmark::State& state) {
  engine::Log::setEcho(false);
  auto e = world();
  atlas::DataManager& data = splash(*e);
  for (auto _ : state) {
    readBoth(data);
    benchmark::DoNotOptimize(data.countries.data());
  }
  state.counters["countries"] = static_cast<double>(data.countries.size());
  state.SetLabel(contentRoot().string());
}
BENCHMARK(ReadBothLanguagesAndRivals)->Unit(benchmark::kMillisecond);

// The first load of a run: a fresh store that looks every picture up on disk, then the other language.
void FirstLoadAndLanguageSwitch(benchmark::State& state) {
  engine::Log::setEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto e = world();
    state.ResumeTiming();
    atlas::DataManager& data = splash(*e);
    data.lang = atlas::LocalLanguage::TR;
    data.ReadFile();
    benchmark::DoNotOptimize(data.countries.data());
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstLoadAndLanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
