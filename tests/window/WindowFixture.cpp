/*
 * Lets a test open a window on the test scene, run frames and read the result back as pixels.
 * SceneWindow starts a session with silent audio and loads the scene; shot then writes a PNG
 * through the backend and Shot::load reads it back, so checks see what was really saved.
 * settingsWith prepares a changed settings file, which has to exist before the window that uses it
 * is constructed.
 */
#include "tests/window/WindowFixture.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/audio/SilentAudio.h"
#include "engine/render/gl/Renderer.h"
#include "engine/window/SdlWindow.h"

namespace rendertest {

Shot Shot::load(const std::filesystem::path& png) {
  Shot s;
  int n = 0;
  // The last argument asks for four channels whatever the file holds, so the copy below can count
  // on 4 bytes a pixel. A file that can't be read gives a Shot with no pixels.
  unsigned char* data = stbi_load(png.c_str(), &s.width, &s.height, &n, 4);
  if (!data) return s;
  s.rgba.assign(data, data + static_cast<size_t>(s.width) * s.height * 4);
  stbi_image_free(data);
  return s;
}

glm::vec4 Shot::at(glm::vec2 screen) const {
  const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
  // Rows are stored from the top but points count from the bottom: in a picture 100 high, y = 0.5
  // reads row 99 and y = 99.5 reads row 0.
  const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

int Shot::count(glm::ivec2 lo, glm::ivec2 hi, glm::vec4 color, float tolerance) const {
  int n = 0;
  for (int y = lo.y; y < hi.y; ++y)
    for (int x = lo.x; x < hi.x; ++x) {
      // The half steps sample pixel centres. Alpha is left out of the comparison below.
      const glm::vec4 c = at({x + 0.5f, y + 0.5f});
      if (glm::all(glm::lessThanEqual(glm::abs(glm::vec3(c - color)), glm::vec3(tolerance)))) ++n;
    }
  return n;
}

std::filesystem::path settingsWith(const std::string& section, const std::string& key, const std::string& line) {
  std::ifstream in(ATLAS_SOURCE_DIR "/assets/settings.toml");
  std::ostringstream out;
  bool inSection = false, replaced = false;
  for (std::string l; std::getline(in, l);) {
    // Each header line switches the flag on or off, so the same key in another section stays
    // untouched.
    if (!l.empty() && l.front() == '[') inSection = l == "[" + section + "]";
    if (inSection && !replaced && l.rfind(key, 0) == 0) {
      l = line;
      replaced = true;
    }
    out << l << '\n';
  }
  // This doesn't stop the caller: the test is marked as failed and the file is still written.
  EXPECT_TRUE(replaced) << "no " << key << " in [" << section << "]";
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // The hash of the new line is part of the name, so two values for one key get separate files.
  const std::filesystem::path file = std::filesystem::path(ATLAS_BINARY_DIR) / "render-shots" /
                                     (driver ? driver : "default") /
                                     (section + "-" + std::to_string(std::hash<std::string>{}(line)) + ".toml");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << out.str();
  return file;
}

SceneWindow::SceneWindow(bool outline, engine::WindowOptions options, const std::filesystem::path& settings) {
  // This overrides what the caller passed, so frames don't wait for the display.
  options.vsync = false;
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  config.settingsFile = settings;
  // The tests listen to nothing: the silent backend keeps the sound card out of them.
  config.audio = std::make_unique<engine::SilentAudio>();
  session = engine::Session::start(engine::createWindowBackend(options), std::move(config));
  // After a failed start, backend and engine stay null and the scene isn't loaded; ok() tells the
  // caller.
  if (!session) return;
  // Both are borrowed pointers; the session keeps the ownership.
  backend = session.backend.get();
  engine = session.engine.get();
  scene.load(*engine, outline);
}

void SceneWindow::frames(int n) {
  for (int i = 0; i < n; ++i) session.frame(1.0f / 60.0f);
}

const engine::gl::Renderer& SceneWindow::renderer() const {
  // The cast is unchecked, so it holds only while the backend really is an SdlWindow.
  return static_cast<const engine::SdlWindow&>(*backend).renderer();
}

Shot SceneWindow::shot(const std::string& name) {
  // Runs in different video drivers may go side by side: each keeps its own pictures.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::filesystem::path dir =
      std::filesystem::path(ATLAS_BINARY_DIR) / "render-shots" / (driver ? driver : "default");
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / (name + ".png");
  std::string error;
  EXPECT_TRUE(backend->screenshot(*engine, file.string(), error)) << error;
  return Shot::load(file);
}

}  // namespace rendertest
