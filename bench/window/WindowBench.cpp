// Frame rate, memory and start-up time of the render test scene in a real window (vsync off).
//
//   atlas_bench_window [--size WxH] [--seconds S] [--no-outline | --ab] [--menu]
//
// --menu draws the game's main menu instead, with a finger dragging the globe round all the time.
//
// --ab switches the outline pass on and off every 30 frames and reports the ratio of the mean frame times
// with and without it, which the machine's other load affects alike.
// Prints one line of "key=value" figures: fps, mean and 95th-percentile frame times, the peak resident
// memory, and the wall-clock time of the first shown frame (nanoseconds since the epoch, for a script
// that noted when it launched the process).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/Renderer.h"
#include "engine/render/gl/SceneContext.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/WindowBackend.h"
#include "game/scenes/GameScenes.h"
#include "tests/render/scene/TestScene.h"

int main(int argc, char** argv) {
  engine::WindowOptions options;
  options.vsync = false;
  double seconds = 10.0;
  bool outline = true, ab = false, menu = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2) return 2;
    } else if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--no-outline") {
      outline = false;
    } else if (a == "--ab") {
      ab = true;
    } else if (a == "--menu") {
      menu = true;
    } else {
      std::fprintf(stderr, "usage: %s [--size WxH] [--seconds S] [--no-outline]\n", argv[0]);
      return 2;
    }
  }
  engine::Log::setEchoLevel(engine::LogLevel::Warning);
  auto backend = engine::createWindowBackend(options);
  if (!backend) return 1;
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  config.screenSize = backend->screenSize();
  config.audio = backend->createAudio();
  engine::Engine e(std::move(config));
  rendertest::TestScene scene;
  if (menu) {
    atlas::LaunchOptions launch;
    launch.scene = "MainMenu";
    atlas::launch(e, launch);
  } else {
    scene.load(e, outline);
  }
  // The finger on the globe: it drags slowly to the left, lifts and starts again from the right.
  const glm::vec2 globe(e.screenSize().x * 0.5f, e.screenSize().y * 0.6f);
  float finger = globe.x + e.screenSize().x * 0.3f;
  auto drag = [&] {
    if (!menu) return;
    const bool lift = finger < globe.x - e.screenSize().x * 0.3f;
    e.input().queuePointer(
        {lift ? engine::PointerEvent::Phase::Up : engine::PointerEvent::Phase::Move, {finger, globe.y}});
    if (lift) finger = globe.x + e.screenSize().x * 0.3f;
    if (lift) e.input().queuePointer({engine::PointerEvent::Phase::Down, {finger, globe.y}});
    finger -= e.screenSize().x * 0.012f;
  };

  using clock = std::chrono::steady_clock;
  backend->pumpEvents(e);
  e.step(1.0f / 60.0f);
  backend->present(e);
  const auto firstFrame = std::chrono::system_clock::now();

  engine::RendererFeature* feature = ab ? e.pipeline().features().front().get() : nullptr;
  double abMs[2] = {0, 0};
  long abFrames[2] = {0, 0};
  std::vector<double> frameMs;
  const auto start = clock::now();
  auto last = start;
  while (std::chrono::duration<double>(last - start).count() < seconds && backend->pumpEvents(e)) {
    drag();
    e.step(1.0f / 60.0f);
    backend->present(e);
    // Memory logs pile up over a long run; the benchmark measures the renderer, not the log.
    if (frameMs.size() % 600 == 0) engine::Log::drain();
    const auto now = clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last).count();
    frameMs.push_back(ms);
    last = now;
    if (feature) {
      // The first frames after a switch are left out: they may still carry the other mode's work.
      const int phase = static_cast<int>(frameMs.size() % 30);
      if (phase >= 3) {
        abMs[feature->isActive ? 1 : 0] += ms;
        ++abFrames[feature->isActive ? 1 : 0];
      }
      if (phase == 0) feature->isActive = !feature->isActive;
    }
  }
  if (feature && abFrames[0] > 0 && abFrames[1] > 0) {
    const double off = abMs[0] / static_cast<double>(abFrames[0]), on = abMs[1] / static_cast<double>(abFrames[1]);
    // The processor's share: recording and submitting the pass, measured by its profiling scope.
    const auto& scopes = static_cast<const engine::SdlWindow&>(*backend).renderer().context().scopes();
    const auto scope = scopes.find("Outline Pass");
    std::printf("size=%dx%d outline_on_ms=%.2f outline_off_ms=%.2f outline_ratio=%.3f outline_submit_ms=%.3f\n",
                e.screenSize().x, e.screenSize().y, on, off, on / off, scope == scopes.end() ? 0.0 : scope->second);
    return 0;
  }
  const double total = std::chrono::duration<double>(last - start).count();
  std::sort(frameMs.begin(), frameMs.end());
  double mean = 0;
  for (double ms : frameMs) mean += ms;
  mean /= static_cast<double>(std::max<size_t>(frameMs.size(), 1));
  const double p95 = frameMs.empty() ? 0 : frameMs[frameMs.size() * 95 / 100];
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "size=%dx%d outline=%d frames=%zu fps=%.1f mean_ms=%.2f p95_ms=%.2f peak_rss_mb=%.1f first_frame_ns=%lld\n",
      e.screenSize().x, e.screenSize().y, outline ? 1 : 0, frameMs.size(), static_cast<double>(frameMs.size()) / total,
      mean, p95, static_cast<double>(usage.ru_maxrss) / 1024.0,
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(firstFrame.time_since_epoch()).count()));
  return 0;
}
