#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/io/Input.h"

namespace engine {

// The engine's name of a key ("a", "return", "backspace", ...); empty for keys the engine has no name for.
std::string keyName(SDL_Keycode key);

// Turns SDL's mouse and touch events into the engine's pointer: pixels from the bottom-left corner of the
// drawable area. One finger (the first down) is the pointer; the mouse events SDL makes up from touches
// are dropped so that a touch is not seen twice.
class PointerTranslator {
 public:
  // `window` and `drawable` are the window's size in screen coordinates and in pixels (they differ on
  // high-density screens).
  void setSizes(glm::ivec2 window, glm::ivec2 drawable) {
    window_ = window;
    drawable_ = drawable;
  }
  std::optional<PointerEvent> translate(const SDL_Event& e);

 private:
  glm::vec2 fromWindow(int x, int y) const;
  glm::vec2 fromTouch(float x, float y) const;
  glm::ivec2 window_{1}, drawable_{1};
  std::optional<SDL_FingerID> finger_;
  bool mouseDown_ = false;
};

// Turns SDL's keyboard and text input into the engine's keys, typed text, input-method compositions and
// pastes. Ctrl+V (Cmd+V on a Mac keyboard) and Shift+Insert paste what `clipboard` reads, instead of
// being keys.
class TextTranslator {
 public:
  explicit TextTranslator(std::function<std::string()> clipboard) : clipboard_(std::move(clipboard)) {}
  // Queues what a keyboard or text event means into `input`; false for any other event.
  bool translate(const SDL_Event& e, Input& input) const;

 private:
  std::function<std::string()> clipboard_;
};

}  // namespace engine
