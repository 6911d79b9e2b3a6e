/*
 * Sets up window, GL context and renderer in that order, stopping at the first failure with the
 * renderer still null. Drawing needs that renderer, so ok() must hold before any frame. Each
 * frame, pumpEvents feeds SDL events to the engine and present draws and swaps.
 */
#pragma once
#include <SDL2/SDL.h>

#include <memory>

#include "engine/app/Backend.h"
#include "engine/render/gl/GlApi.h"
#include "engine/window/InputTranslator.h"
#include "engine/window/WindowOptions.h"

namespace engine {

class InputField;
namespace gl {
class Renderer;
}

// The game in an SDL2 window with an OpenGL 3.3 core context (or OpenGL ES 3.0).
class SdlWindow : public Backend {
 public:
  // Check ok() (and the log) after making one.
  explicit SdlWindow(const WindowOptions& options);
  // Frees the renderer first, while its GL context still exists.
  ~SdlWindow() override;
  bool ok() const { return renderer_ != nullptr; }

  glm::ivec2 screenSize() const override;
  std::unique_ptr<AudioBackend> createAudio() override;
  bool pumpEvents(Engine& engine) override;
  void present(Engine& engine) override;
  bool screenshot(Engine& engine, const std::string& file, std::string& error) override;
  bool windowed() const override { return true; }
  // 0 when vsync_ is false or the display mode cannot be read.
  int displayRate() const override;
  void ready() override;
  void playing() override;
  void drawCalmly(bool calm) override;

  const gl::Renderer& renderer() const { return *renderer_; }

 private:
  bool createContext(bool es);
  void updateSizes();
  void placeTextInput(const InputField& field);
  static std::string clipboardText();

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  gl::Api gl_;
  std::unique_ptr<gl::Renderer> renderer_;
  PointerTranslator pointer_;
  TextTranslator text_{clipboardText};
  glm::ivec2 drawable_{0};
  bool videoReady_ = false;
  // Last state requested, so SDL text input is switched only when focus appears or disappears.
  bool textInput_ = false;
  bool presented_ = false;
  bool vsync_ = false;
};

}  // namespace engine
