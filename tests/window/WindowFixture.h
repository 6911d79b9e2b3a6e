#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Session.h"
#include "engine/core/Engine.h"
#include "engine/window/WindowBackend.h"
#include "tests/window/scene/TestScene.h"

namespace engine::gl {
class Renderer;
}

namespace rendertest {

// The pixels of a screenshot, read back from its PNG.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first

  static Shot load(const std::filesystem::path& png);
  // The colour at a screen point in pixels from the bottom-left corner, channels 0 to 1.
  glm::vec4 at(glm::vec2 screen) const;
  // How many pixels of the rectangle [lo, hi) (bottom-left pixels) are within `tolerance` of `color`.
  int count(glm::ivec2 lo, glm::ivec2 hi, glm::vec4 color, float tolerance) const;
};

// The game's settings with one line changed: the first line that starts with `key` (as in "scale =")
// after the line "[section]" is replaced by `line`; written to a fresh file under the build folder.
std::filesystem::path settingsWith(const std::string& section, const std::string& key, const std::string& line);

// A window (in the video driver the environment names) with an engine showing the test scene.
struct SceneWindow {
  engine::Session session;
  engine::Backend* backend = nullptr;
  engine::Engine* engine = nullptr;
  TestScene scene;

  // `settings`: the designer settings to use instead of the game's.
  explicit SceneWindow(bool outline = true, engine::WindowOptions options = {},
                       const std::filesystem::path& settings = {});
  bool ok() const { return static_cast<bool>(session); }
  // Runs frames of 1/60 s, each drawn.
  void frames(int n);
  // A screenshot through the backend, as the automation protocol takes it.
  Shot shot(const std::string& name);
  // The window's renderer, for what it holds (its render scale, its label cache).
  const engine::gl::Renderer& renderer() const;
};

}  // namespace rendertest
