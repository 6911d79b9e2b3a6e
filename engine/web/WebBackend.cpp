#include "engine/web/WebBackend.h"

#include <emscripten/emscripten.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/OpenAlAudio.h"

// The page's text box takes the focus while a text field of the game has it, so that a phone shows its
// keyboard; the page decides how (Module.onTextFocus).
EM_JS(void, atlas_page_text_focus, (int on), {
  if (Module['onTextFocus']) Module['onTextFocus'](!!on);
});
// Tells the page that the first frame is on the canvas (it takes the loading bar away).
EM_JS(void, atlas_page_ready, (), {
  if (Module['onGameReady']) Module['onGameReady']();
});

extern "C" EMSCRIPTEN_KEEPALIVE void atlas_type_text(const char* utf8) {
  if (engine::WebBackend::instance && utf8 && *utf8) engine::WebBackend::instance->typed(utf8);
}

// The 3D picture's share of the screen's width and height (for the page's figures); 0 without a renderer.
extern "C" EMSCRIPTEN_KEEPALIVE float atlas_render_scale() {
  return engine::WebBackend::instance ? engine::WebBackend::instance->renderScale() : 0.0f;
}

namespace engine {

WebBackend* WebBackend::instance = nullptr;

WebBackend::WebBackend(std::string canvas) : canvas_(std::move(canvas)), input_(canvas_) {
  if (!createContext()) return;
  std::string error;
  if (!gl_.load(emscripten_webgl_get_proc_address, true, error)) {
    Log::error("WebGL 2 cannot be used: {}", error);
    return;
  }
  Log::info("Canvas {} on {} ({})", canvas_, reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER)),
            reinterpret_cast<const char*>(gl_.GetString(GL_VERSION)));
  fitCanvas(nullptr);
  renderer_ = std::make_unique<gl::Renderer>(gl_);
  input_.onGesture = [this] { sound_.gesture(); };
  input_.onHidden = [this](bool hidden) {
    sound_.setHidden(hidden);
    hiddenChanges_.push_back(hidden);
    if (onHidden) onHidden(hidden);
  };
  emscripten_set_webglcontextlost_callback(canvas_.c_str(), this, true, contextLost);
  emscripten_set_webglcontextrestored_callback(canvas_.c_str(), this, true, contextRestored);
  instance = this;
}

WebBackend::~WebBackend() {
  if (instance == this) instance = nullptr;
  emscripten_set_webglcontextlost_callback(canvas_.c_str(), nullptr, true, nullptr);
  emscripten_set_webglcontextrestored_callback(canvas_.c_str(), nullptr, true, nullptr);
  renderer_.reset();
  if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebBackend::createContext() {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  // The renderer draws the 3D picture into images of its own and then onto the canvas, where see-through
  // objects test against the scene's depth: the canvas has a depth buffer, and no multisampling (a copy
  // into a multisampled canvas is not allowed).
  a.alpha = false;
  a.depth = true;
  a.stencil = false;
  a.antialias = false;
  a.premultipliedAlpha = false;
  a.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  context_ = emscripten_webgl_create_context(canvas_.c_str(), &a);
  if (context_ <= 0 || emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
    Log::error("This browser gives the page no WebGL 2 context: the game cannot be drawn");
    context_ = 0;
    return false;
  }
  return true;
}

void WebBackend::fitCanvas(Engine* engine) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH);
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
  const glm::ivec2 want(std::max(1, static_cast<int>(std::lround(cssW * ratio))),
                        std::max(1, static_cast<int>(std::lround(cssH * ratio))));
  if (want == drawable_) return;
  drawable_ = want;
  emscripten_set_canvas_element_size(canvas_.c_str(), drawable_.x, drawable_.y);
  input_.setDrawable(drawable_);
  if (engine) engine->setScreenSize(drawable_);
}

std::unique_ptr<AudioBackend> WebBackend::createAudio() { return OpenAlAudio::open(); }

bool WebBackend::pumpEvents(Engine& engine) {
  // A rotation or a resized window changes the canvas box; the next frame is drawn at the new size.
  fitCanvas(&engine);
  input_.drain(engine.input());
  for (bool hidden : hiddenChanges_) engine.lifecycle().report(hidden);
  hiddenChanges_.clear();
  const bool wantText = engine.events().focus() != nullptr;
  if (wantText != textBox_) {
    textBox_ = wantText;
    atlas_page_text_focus(wantText ? 1 : 0);
  }
  return true;
}

void WebBackend::present(Engine& engine) {
  if (lost_ || !renderer_) return;
  renderer_->render(engine, drawable_);
  presented_ = true;
  // The browser draws the page's WebGL commands and composites the page in its own process, so the
  // render scale follows the time from one frame to the next. Longer gaps are stalls (a hidden page, a
  // scene being loaded), not the drawing.
  const double now = emscripten_get_now();
  const double seconds = (now - lastPresent_) / 1000.0;
  if (lastPresent_ > 0.0 && seconds < kLongestFrame) renderer_->frameShown(seconds);
  lastPresent_ = now;
}

bool WebBackend::screenshot(Engine& engine, const std::string& file, std::string& error) {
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
  if (!stbi_write_png(file.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
    error = "the picture cannot be written to " + file;
    return false;
  }
  return true;
}

float WebBackend::renderScale() const { return renderer_ ? renderer_->scale().current() : 0.0f; }

void WebBackend::playing() {
  playing_ = true;
  if (renderer_) renderer_->adaptScale(true);
}

void WebBackend::drawCalmly(bool calm) {
  if (renderer_) renderer_->redrawOnlyChanges(calm);
}

void WebBackend::ready() {
  Log::info("ready: canvas {}x{}, first frame {:.0f} ms after the page began to load", drawable_.x, drawable_.y,
            emscripten_get_now());
  atlas_page_ready();
}

EM_BOOL WebBackend::contextLost(int, const void*, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  Log::warning("The browser took the WebGL context away; drawing stops until it is given back");
  b.lost_ = true;
  return true;  // asks the browser to give it back
}

EM_BOOL WebBackend::contextRestored(int, const void*, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  // Everything the renderer made went with the old context: it starts afresh.
  b.renderer_.reset();
  emscripten_webgl_make_context_current(b.context_);
  b.renderer_ = std::make_unique<gl::Renderer>(b.gl_);
  b.renderer_->adaptScale(b.playing_);
  b.lost_ = false;
  Log::info("The WebGL context is back");
  return true;
}

}  // namespace engine
