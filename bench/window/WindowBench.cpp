// Frame times of the game's scenes in a real window with vsync off, and the floor they stand on.
//
//   atlas_bench_window [--scene NAME] [--size WxH] [--seconds S] [--settings FILE] [--no-outline | --ab]
//   atlas_bench_window --scene NAME [--size WxH] --screenshot FILE   the scene's picture after the warm-up
//   atlas_bench_window --list      the scenes' names
//
// The scene (bench/window/BenchScenes.cpp; --scene help lists them) is set up without drawing, then
// drawn for S seconds of wall-clock time after a warm-up, one fixed step of 1/60 s a frame. --no-outline
// turns the render pipeline's add-ons (the outline pass) off; --ab turns them on and off every 30 frames
// within one run and compares the mean frame times of the two halves, so the machine's other load weighs
// on both alike. --screenshot saves the frame the warm-up ends on as a PNG and measures nothing: the same
// picture every time, for comparing two builds.
//
// Prints one line of "key=value" figures: the frame-time distribution (fps, mean, median, 90th and 99th
// percentile, frames over 16.7 ms and over 50 ms), the processor time of a frame summed over every
// thread (the software renderer's too: steadier than the wall clock on a busy machine) and of the
// main thread alone (the game's work and the renderer's front end, which do not shrink with more
// cores), the 3D picture's share of the screen at the end (the render scale), the peak resident memory,
// and the wall-clock time of the first shown frame (nanoseconds since the epoch, for a script that
// noted when it launched the process).
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bench/window/BenchScenes.h"
#include "bench/window/FrameTimes.h"
#include "engine/app/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/Renderer.h"
#include "engine/render/gl/SceneContext.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/WindowBackend.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kAbPeriod = 30;

void usage(const char* argv0) {
  std::fprintf(stderr,
               "usage: %s [--scene NAME] [--size WxH] [--seconds S] [--settings FILE] [--no-outline | --ab]\n"
               "       [--screenshot FILE]\nscenes:\n",
               argv0);
  for (const BenchScene& s : benchScenes())
    std::fprintf(stderr, "  %-8s %s\n", std::string(s.name).c_str(), std::string(s.what).c_str());
}

void setFeatures(engine::Engine& e, bool on) {
  for (const auto& f : e.pipeline().features()) f->isActive = on;
}

// Processor time of every thread of the process so far (the software renderer's too), in milliseconds.
double processorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Processor time of the calling thread so far (the game's own work and the software renderer's front end,
// which runs on the thread that calls it), in milliseconds.
double threadProcessorMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long long nanosecondsSinceEpoch(std::chrono::system_clock::time_point t) {
  return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

}  // namespace

int main(int argc, char** argv) {
  engine::WindowOptions options;
  options.vsync = false;
  double seconds = 10.0;
  bool outline = true, ab = false;
  std::string settingsFile, screenshotFile;
  const BenchScene* scene = findBenchScene("test");
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2) return 2;
    } else if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--scene" && i + 1 < argc) {
      scene = findBenchScene(argv[++i]);
      if (!scene) {
        usage(argv[0]);
        return 2;
      }
    } else if (a == "--settings" && i + 1 < argc) {
      settingsFile = argv[++i];
    } else if (a == "--screenshot" && i + 1 < argc) {
      screenshotFile = argv[++i];
    } else if (a == "--list") {
      for (const BenchScene& b : benchScenes()) std::printf("%s\n", std::string(b.name).c_str());
      return 0;
    } else if (a == "--no-outline") {
      outline = false;
    } else if (a == "--ab") {
      ab = true;
    } else {
      usage(argv[0]);
      return 2;
    }
  }
  engine::Log::setEchoLevel(engine::LogLevel::Warning);
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  if (!settingsFile.empty()) config.settingsFile = settingsFile;
  engine::Session session = engine::Session::start(engine::createWindowBackend(options), std::move(config));
  if (!session) return 1;
  engine::Engine& e = *session.engine;
  try {
    scene->setUp(e);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  setFeatures(e, outline);
  // The frames as a player's game draws them (the render scale adapts when the settings ask for it); the
  // outline's cost and the screenshot are at the picture's full size.
  if (!ab && screenshotFile.empty()) session.backend->playing();
  auto frame = [&] {
    if (scene->hold) scene->hold(e);
    return session.frame(kStep);
  };

  frame();
  const auto firstFrame = std::chrono::system_clock::now();
  for (int i = 1; i < kWarmUpFrames; ++i) frame();
  if (!screenshotFile.empty()) {
    std::string error;
    if (session.backend->screenshot(e, screenshotFile, error)) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Memory logs pile up over a long run; the benchmark measures the renderer, not the log.
  engine::Log::drain();

  using clock = std::chrono::steady_clock;
  FrameTimes times(static_cast<size_t>(seconds * 400));
  double abMs[2] = {0, 0};
  long abFrames[2] = {0, 0};
  bool on = true;
  if (ab) setFeatures(e, on);
  const double processorStart = processorMs(), mainThreadStart = threadProcessorMs();
  const auto start = clock::now();
  auto last = start;
  while (std::chrono::duration<double>(last - start).count() < seconds && frame()) {
    if (times.count() % 600 == 0) engine::Log::drain();
    const auto now = clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    times.add(ms);
    if (ab) {
      // The first frames after a switch are left out: they may still carry the other mode's work.
      const int phase = static_cast<int>(times.count() % kAbPeriod);
      if (phase >= 3) {
        abMs[on ? 1 : 0] += ms;
        ++abFrames[on ? 1 : 0];
      }
      if (phase == 0) setFeatures(e, on = !on);
    }
  }
  const glm::ivec2 size = e.screenSize();
  const std::string name(scene->name);
  if (ab) {
    if (abFrames[0] == 0 || abFrames[1] == 0) return 1;
    const double off = abMs[0] / static_cast<double>(abFrames[0]), onMs = abMs[1] / static_cast<double>(abFrames[1]);
    // The processor's share: recording and submitting the pass, measured by its profiling scope.
    const auto& scopes = static_cast<const engine::SdlWindow&>(*session.backend).renderer().context().scopes();
    const auto scope = scopes.find("Outline Pass");
    std::printf(
        "scene=%s size=%dx%d outline_on_ms=%.2f outline_off_ms=%.2f outline_ratio=%.3f outline_submit_ms=%.3f\n",
        name.c_str(), size.x, size.y, onMs, off, onMs / off, scope == scopes.end() ? 0.0 : scope->second);
    return 0;
  }
  const engine::gl::Renderer& renderer = static_cast<const engine::SdlWindow&>(*session.backend).renderer();
  const FrameTimes::Summary s = times.summary(std::chrono::duration<double>(last - start).count());
  const double frames = static_cast<double>(std::max<size_t>(s.frames, 1));
  const double processorPerFrame = (processorMs() - processorStart) / frames;
  const double mainThreadPerFrame = (threadProcessorMs() - mainThreadStart) / frames;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "scene=%s size=%dx%d outline=%d frames=%zu fps=%.1f mean_ms=%.2f median_ms=%.2f p90_ms=%.2f p99_ms=%.2f "
      "over16_7=%zu over50=%zu cpu_ms=%.2f main_cpu_ms=%.2f scale=%.2f peak_rss_mb=%.1f first_frame_ns=%lld\n",
      name.c_str(), size.x, size.y, outline ? 1 : 0, s.frames, s.fps, s.meanMs, s.medianMs, s.p90Ms, s.p99Ms, s.over16,
      s.over50, processorPerFrame, mainThreadPerFrame, static_cast<double>(renderer.scale().current()),
      static_cast<double>(usage.ru_maxrss) / 1024.0, nanosecondsSinceEpoch(firstFrame));
  return 0;
}
