/*
 * Drives the engine's frames in one of two ways. With a script, each line goes to Automation and
 * its answer to standard output, and frames run only through Automation. Without one, a loop
 * sleeps, pumps events, steps the engine by the measured time and presents; FrameRate then picks
 * the rate that FramePacer keeps for the next wait.
 */
#include "engine/app/Runner.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/app/Automation.h"
#include "engine/app/Backend.h"
#include "engine/app/FramePacer.h"
#include "engine/app/FrameRate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Input.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

constexpr int kDefaultMaxFps = 60;

// Returns 2, before any frame runs, when the script cannot be opened, otherwise 0, whatever the
// commands answered.
int runScript(Engine& engine, Backend& backend, const RunOptions& options,
              const std::function<void(Automation&)>& extend) {
  Automation automation(engine, backend, options.fixedStep);
  if (extend) extend(automation);
  std::ifstream file;
  std::istream* in = &std::cin;
  if (options.script != "-") {
    file.open(options.script);
    if (!file) {
      Log::error("The script {} cannot be opened", options.script);
      return 2;
    }
    in = &file;
  }
  // The first frame builds nothing new but lets the first scene start, as it would on screen.
  automation.runFrames(1);
  backend.ready();
  std::string line;
  // Quit is tested first, so no further line is waited for on standard input after it.
  while (!automation.quitRequested() && std::getline(*in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed per answer, so a program on the other end of a pipe can read it before sending its
    // next command.
    std::cout << automation.handle(line) << '\n' << std::flush;
  }
  return 0;
}

int play(Engine& engine, Backend& backend) {
  using clock = std::chrono::steady_clock;
  // No more frames than the display shows; without a display that paces them, the settings' rate.
  const int display = backend.displayRate();
  // A display rate of 120 gives 120; a rate of 0 falls back to the setting.
  const double full = display > 0 ? display : engine.settings().getInt("render.maxFps", kDefaultMaxFps);
  FramePacer pacer(full);
  FrameRate rate(FrameRate::fromSettings(engine.settings(), full));
  uint64_t scenes = engine.scenes().switches();
  backend.playing();
  auto last = clock::now();
  bool first = true;
  while (true) {
    std::this_thread::sleep_for(pacer.waitBeforeFrame(clock::now()));
    if (!backend.pumpEvents(engine)) break;
    const auto now = clock::now();
    // A long stall (a dragged window, a debugger) must not turn into one giant step.
    const float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
    // Keeps the unclamped time: after a 2.5 s stall the step is 0.1 s and the other 2.4 s are
    // dropped, not caught up.
    last = now;
    engine.step(dt);
    backend.present(engine);
    const Scene* scene = engine.scenes().active();
    pacer.setFps(
        rate.next(dt, engine.input().anyThisFrame(), scene && scene->calm(), scenes != engine.scenes().switches()));
    backend.drawCalmly(rate.calm());
    // Saved after the comparison above, so a switch during this frame's step counts once.
    scenes = engine.scenes().switches();
    if (first) {
      backend.ready();
      first = false;
    }
  }
  return 0;
}

}  // namespace

int run(Engine& engine, Backend& backend, const RunOptions& options, const std::function<void(Automation&)>& extend) {
  if (!options.script.empty()) return runScript(engine, backend, options, extend);
  if (!backend.windowed()) {
    Log::error("A headless run needs a script (--script FILE, or - for standard input)");
    return 2;
  }
  return play(engine, backend);
}

}  // namespace engine
