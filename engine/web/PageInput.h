#pragma once
#include <emscripten/html5.h>

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Input.h"

namespace engine {

// The engine's name of a browser key (KeyboardEvent.key: "a", "Enter", "ArrowLeft", ...); empty for keys
// the engine has no name for.
std::string browserKeyName(std::string_view key);

// The page's touches, mouse, keys, focus and visibility, gathered as the browser reports them and handed
// to the engine at the start of a frame. One finger (the first down) or the left mouse button is the
// pointer, in pixels of the canvas from its bottom-left corner. Touches are not also seen as the mouse
// clicks browsers make up from them.
class PageInput {
 public:
  // `canvas` is the CSS selector of the game's canvas.
  explicit PageInput(std::string canvas);
  ~PageInput();
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  // The canvas size in pixels, for turning page coordinates into the engine's.
  void setDrawable(glm::ivec2 pixels) { drawable_ = pixels; }
  // Moves everything gathered since the last call into the engine's input.
  void drain(Input& input);
  // Typed text from the page's text box (the phone's keyboard).
  void typed(std::string utf8) { text_.push_back(std::move(utf8)); }

  // Called inside a touch, click or key event: the moment browsers let a page start its sound.
  std::function<void()> onGesture;
  // Called when the page is hidden (true) or shown again (false).
  std::function<void(bool hidden)> onHidden;

 private:
  static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL key(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL blur(int type, const EmscriptenFocusEvent* e, void* self);
  static EM_BOOL visibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  glm::vec2 toCanvas(long x, long y) const;
  void releaseAll();

  struct KeyEvent {
    std::string key;
    bool down;
  };
  std::string canvas_;
  glm::ivec2 drawable_{1};
  std::vector<PointerEvent> pointer_;
  std::vector<KeyEvent> keys_;
  std::vector<std::string> text_;
  std::vector<std::string> held_;
  std::optional<long> finger_;
  bool mouseDown_ = false;
  glm::vec2 last_{0.0f};
};

}  // namespace engine
