#pragma once
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/render/gl/GlApi.h"
#include "engine/web/PageInput.h"
#include "engine/web/PageSound.h"

namespace engine {

namespace gl {
class Renderer;
}

// The game in a browser page: a WebGL 2 context on the page's canvas (the same renderer as the desktop,
// on its OpenGL ES 3.0 shaders), the page's touches, mouse and keys, and sound through the browser's
// OpenAL, started at the first touch. The canvas fills whatever box the page gives it, at the screen's
// pixel density (at most kMaxPixelRatio).
class WebBackend : public Backend {
 public:
  // The one backend of the page, for the page's text box to reach; null until made.
  static WebBackend* instance;
  // Pixels per CSS pixel at most: denser screens draw at this density and are scaled up by the browser.
  static constexpr double kMaxPixelRatio = 2.0;
  // Seconds between two frames beyond which the gap is a stall, not drawing (for the render scale).
  static constexpr double kLongestFrame = 0.1;

  // `canvas` is the CSS selector of the canvas. Check ok() (and the log) after making one.
  explicit WebBackend(std::string canvas = "#canvas");
  ~WebBackend() override;
  bool ok() const { return renderer_ != nullptr; }

  glm::ivec2 screenSize() const override { return drawable_; }
  std::unique_ptr<AudioBackend> createAudio() override;
  bool pumpEvents(Engine& engine) override;
  void present(Engine& engine) override;
  // Writes a PNG of the last frame into the page's file system (the automation protocol's screenshot).
  bool screenshot(Engine& engine, const std::string& file, std::string& error) override;
  bool windowed() const override { return true; }
  void ready() override;
  // The page is played by hand from now on: the 3D picture's share of the screen follows the frames'
  // drawing time (render.autoScale).
  void playing() override;
  void drawCalmly(bool calm) override;
  // The 3D picture's share of the screen's width and height now; 0 without a renderer.
  float renderScale() const;

  // Text typed into the page's text box (the phone's keyboard goes there).
  void typed(std::string utf8) { input_.typed(std::move(utf8)); }
  // Called when the page is hidden or shown again, after the sound has been paused or resumed; the game
  // hears of it as the app going into the background and coming back.
  std::function<void(bool hidden)> onHidden;

 private:
  bool createContext();
  void fitCanvas(Engine* engine);
  static EM_BOOL contextLost(int, const void*, void* self);
  static EM_BOOL contextRestored(int, const void*, void* self);

  std::string canvas_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  gl::Api gl_;
  std::unique_ptr<gl::Renderer> renderer_;
  PageInput input_;
  PageSound sound_;
  glm::ivec2 drawable_{0};
  std::vector<bool> hiddenChanges_;  // for the engine's app lifecycle, at the next frame
  bool textBox_ = false;
  bool presented_ = false;
  bool lost_ = false;
  bool playing_ = false;
  double lastPresent_ = 0.0;  // ms since the page began to load
};

}  // namespace engine
