// The first screens in a real window (vsync off), launched the way the game launches.
//
//   atlas_bench_start --cold [--size WxH]
//       from an empty save: runs until the start screen's first frame has been drawn (under the curtain,
//       which then fades away in 0.45 s) and prints the wall-clock time of that frame (nanoseconds since
//       the epoch, for a script that noted when it launched the process), then exits.
//   atlas_bench_start --scene CharSelection [--size WxH] [--seconds S]
//       the frame rate of one scene: frames, fps, mean and 95th-percentile frame times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/window/WindowBackend.h"
#include "game/scenes/GameScenes.h"

namespace {

long long epochNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A save of its own for every run, gone at the end.
struct TempSave {
  std::filesystem::path dir;
  TempSave() {
    char tmpl[] = "/tmp/atlas-bench-start-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  ~TempSave() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  engine::WindowOptions options;
  options.vsync = false;
  double seconds = 10.0;
  bool cold = false;
  std::string scene;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2) return 2;
    } else if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--scene" && i + 1 < argc) {
      scene = argv[++i];
    } else if (a == "--cold") {
      cold = true;
    } else {
      std::fprintf(stderr, "usage: %s --cold | --scene NAME [--size WxH] [--seconds S]\n", argv[0]);
      return 2;
    }
  }
  if (!cold && scene.empty()) {
    std::fprintf(stderr, "%s: --cold or --scene NAME\n", argv[0]);
    return 2;
  }
  engine::Log::setEchoLevel(engine::LogLevel::Warning);
  TempSave save;
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  config.prefsFile = save.dir / "save.db";
  engine::Session session = engine::Session::start(engine::createWindowBackend(options), std::move(config));
  if (!session) return 1;
  engine::Engine& e = *session.engine;
  engine::Backend& backend = *session.backend;
  atlas::LaunchOptions launch;
  launch.scene = scene;
  if (!atlas::launch(e, launch)) return 2;

  auto frame = [&] {
    backend.pumpEvents(e);
    e.step(1.0f / 60.0f);
    backend.present(e);
  };
  auto sceneName = [&] { return e.scenes().active() ? e.scenes().active()->name() : std::string(); };

  if (cold) {
    long long first = 0;
    for (int i = 0; i < 600 && !first; ++i) {
      frame();
      if (sceneName() == "StartMenu") first = epochNs();
    }
    std::printf("start_screen_first_frame_ns=%lld\n", first);
    return first ? 0 : 1;
  }

  // The scene settles (the curtain leaves) before the frames are counted.
  for (int i = 0; i < 60; ++i) frame();
  if (sceneName() != scene) {
    std::fprintf(stderr, "the scene %s did not load\n", scene.c_str());
    return 1;
  }
  using clock = std::chrono::steady_clock;
  std::vector<double> frameMs;
  const auto start = clock::now();
  auto last = start;
  while (std::chrono::duration<double>(last - start).count() < seconds) {
    frame();
    if (frameMs.size() % 600 == 0) engine::Log::drain();
    const auto now = clock::now();
    frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  const double total = std::chrono::duration<double>(last - start).count();
  std::sort(frameMs.begin(), frameMs.end());
  double mean = 0;
  for (double ms : frameMs) mean += ms;
  mean /= static_cast<double>(std::max<size_t>(frameMs.size(), 1));
  std::printf("scene=%s size=%dx%d frames=%zu fps=%.1f mean_ms=%.2f p95_ms=%.2f\n", scene.c_str(), e.screenSize().x,
              e.screenSize().y, frameMs.size(), static_cast<double>(frameMs.size()) / total, mean,
              frameMs.empty() ? 0.0 : frameMs[frameMs.size() * 95 / 100]);
  return 0;
}
