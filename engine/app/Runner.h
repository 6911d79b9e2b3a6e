#pragma once
#include <functional>
#include <string>

namespace engine {

class Engine;
class Backend;
class Automation;

struct RunOptions {
  // An automation script: a file, "-" for standard input, or empty to play.
  std::string script;
  // Seconds per frame while a script drives the game.
  float fixedStep = 1.0f / 60.0f;
};

// The frame loop. With a script, frames advance at the fixed step only as the script asks (in a window
// too, each frame is drawn); without one, the window's frames follow the wall clock until it is closed,
// no more of them than the display shows or, where the display does not pace them (no vsync), than
// render.maxFps of the settings (60 when it is not set).
// `extend` may add the game's own automation commands. Returns the process exit code.
int run(Engine& engine, Backend& backend, const RunOptions& options,
        const std::function<void(Automation&)>& extend = {});

}  // namespace engine
