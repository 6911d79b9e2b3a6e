// The engine's own costs: a frame of idle objects, a durable preference write, many waiting routines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Idle : engine::ComponentT<Idle> {
  int ticks = 0;
  void update() override { ++ticks; }
};

engine::EngineConfig config() {
  engine::EngineConfig c;
  c.assetRoot = ATLAS_SOURCE_DIR "/assets";
  return c;
}

// 1,000 objects in a shallow tree, each with a transform, a rectangle, an image and an updating component.
void FrameWithThousandIdleObjects(benchmark::State& state) {
  engine::Log::setEcho(false);
  engine::Engine e(config());
  e.scenes().add("Idle", 0, [](engine::Scene& s) {
    for (int g = 0; g < 20; ++g) {
      auto& group = s.create("Group" + std::to_string(g));
      group.add<engine::RectTransform>();
      for (int i = 0; i < 49; ++i) {
        auto& o = group.createChild("Item" + std::to_string(i));
        o.add<engine::RectTransform>();
        o.add<engine::Image>();
        o.add<Idle>();
      }
    }
  });
  e.scenes().loadNow("Idle");
  e.step(1.0f / 60.0f);
  for (auto _ : state) e.step(1.0f / 60.0f);
}
BENCHMARK(FrameWithThousandIdleObjects)->Unit(benchmark::kMicrosecond);

engine::Routine waitLong() { co_await engine::wait(1e9f); }

void FrameWithTenThousandWaitingRoutines(benchmark::State& state) {
  engine::Log::setEcho(false);
  engine::Engine e(config());
  e.scenes().add("R", 0, [](engine::Scene& s) { s.create("Owner").add<Idle>(); });
  e.scenes().loadNow("R");
  auto* owner = e.find("Owner")->get<Idle>();
  for (int i = 0; i < 10000; ++i) owner->startRoutine(waitLong());
  for (auto _ : state) e.step(1.0f / 60.0f);
}
BENCHMARK(FrameWithTenThousandWaitingRoutines)->Unit(benchmark::kMicrosecond);

// One committed write to a save file on disk; the median is the figure that counts.
void PreferenceWrite(benchmark::State& state) {
  engine::Log::setEcho(false);
  const auto dir = std::filesystem::temp_directory_path() / ("atlas-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  {
    engine::Prefs p(dir / "save.db");
    int i = 0;
    for (auto _ : state) {
      p.setInt("Placement" + std::to_string(i % 81), i);
      ++i;
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(PreferenceWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
