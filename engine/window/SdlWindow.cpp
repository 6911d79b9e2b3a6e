#include "engine/window/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/OpenAlAudio.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WindowBackend.h"

namespace engine {

std::unique_ptr<Backend> createWindowBackend(const WindowOptions& options) {
  auto w = std::make_unique<SdlWindow>(options);
  if (!w->ok()) return nullptr;
  return w;
}

SdlWindow::SdlWindow(const WindowOptions& options) : options_(options) {
  // A touch is handled as a touch; SDL's copy of it as a mouse click is dropped by the translator.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Input-method compositions of any length arrive whole.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Right after another window of the process closed, the X server may refuse a new connection for a
  // moment: try a few times before giving up.
  int tries = 0;
  while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (++tries == 5) {
      Log::error("No window can be opened: {}", SDL_GetError());
      return;
    }
    SDL_Delay(100);
  }
  videoReady_ = true;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const char* esEnv = std::getenv("ATLAS_GLES");
  const bool es = options.gles || (esEnv && std::strcmp(esEnv, "1") == 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The see-through objects drawn onto the window test against the scene's depth there.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y, flags);
  if (!window_) {
    Log::error("No window can be opened: {}", SDL_GetError());
    return;
  }
  if (!createContext(es)) return;
  // Where the driver cannot wait for the display (an X server without one, say), the frame loop keeps
  // to its own rate instead.
  vsync_ = SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0 && options.vsync;
  std::string error;
  if (!gl_.load(SDL_GL_GetProcAddress, es, error)) {
    Log::error("OpenGL cannot be used: {}", error);
    return;
  }
  Log::info("Window {}x{} on {} ({}), video driver {}", options.size.x, options.size.y,
            reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER)),
            reinterpret_cast<const char*>(gl_.GetString(GL_VERSION)), SDL_GetCurrentVideoDriver());
  // Typing is on only while a text field has the focus, so the system's text input does not pop up
  // over a menu.
  SDL_StopTextInput();
  updateSizes();
  renderer_ = std::make_unique<gl::Renderer>(gl_);
}

SdlWindow::~SdlWindow() {
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::createContext(bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::error("No OpenGL {} context: {}", es ? "ES 3.0" : "3.3 core", SDL_GetError());
    return false;
  }
  return true;
}

void SdlWindow::updateSizes() {
  glm::ivec2 w;
  SDL_GetWindowSize(window_, &w.x, &w.y);
  SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
  pointer_.setSizes(w, drawable_);
}

glm::ivec2 SdlWindow::screenSize() const { return drawable_; }

std::unique_ptr<AudioBackend> SdlWindow::createAudio() { return OpenAlAudio::open(); }

int SdlWindow::displayRate() const {
  SDL_DisplayMode mode;
  if (!vsync_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return std::max(mode.refresh_rate, 0);
}

std::string SdlWindow::clipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

void SdlWindow::placeTextInput(const InputField& field) {
  // The input method's candidate list opens just below the field instead of over it.
  const RectTransform* rect = field.object().rectTransform();
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return;
  glm::vec2 corners[4];
  rect->worldCorners(corners);
  glm::ivec2 window;
  SDL_GetWindowSize(window_, &window.x, &window.y);
  const glm::vec2 toWindow = glm::vec2(window) / glm::vec2(glm::max(drawable_, glm::ivec2(1)));
  const glm::vec2 low = canvas->canvasToScreen(corners[0]) * toWindow,
                  high = canvas->canvasToScreen(corners[2]) * toWindow;
  SDL_Rect r{static_cast<int>(low.x), static_cast<int>(static_cast<float>(window.y) - high.y),
             static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
  SDL_SetTextInputRect(&r);
}

bool SdlWindow::pumpEvents(Engine& engine) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          updateSizes();
          engine.setScreenSize(drawable_);
        }
        // Out of sight or out of focus, the game is in the background; back in either, it has returned.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          engine.lifecycle().report(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          engine.lifecycle().report(false);
        break;
      default:
        if (text_.translate(e, engine.input())) break;
        if (auto p = pointer_.translate(e)) engine.input().queuePointer(*p);
        break;
    }
  }
  const InputField* field = engine.events().focus();
  const bool wantText = field != nullptr;
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText) {
      placeTextInput(*field);
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  return open;
}

void SdlWindow::present(Engine& engine) {
  renderer_->render(engine, drawable_);
  SDL_GL_SwapWindow(window_);
  presented_ = true;
}

bool SdlWindow::screenshot(Engine& engine, const std::string& file, std::string& error) {
  if (!presented_) {
    error = "no frame has been shown yet";
    return false;
  }
  std::vector<uint8_t> rgba;
  glm::ivec2 size;
  if (!renderer_->capture(engine, rgba, size)) {
    error = "the frame cannot be read back";
    return false;
  }
  return writePng(file, rgba, size, error);
}

void SdlWindow::playing() { renderer_->adaptScale(true); }

void SdlWindow::drawCalmly(bool calm) { renderer_->redrawOnlyChanges(calm); }

void SdlWindow::ready() {
  SDL_RaiseWindow(window_);
  Log::info("ready: window \"{}\" {}x{}", options_.title, drawable_.x, drawable_.y);
}

}  // namespace engine
