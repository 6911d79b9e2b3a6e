/*
 * Turns SDL events into the engine's key names, pointer events and text. PointerTranslator keeps
 * state between events, so that the mouse and one finger act as a single pointer in drawable
 * pixels from the bottom-left corner; it returns nothing for events that are not part of that
 * pointer. TextTranslator writes straight to Input and tells the caller whether the event was a
 * keyboard or text event.
 */
#include "engine/window/InputTranslator.h"

#include <glm/common.hpp>

namespace engine {

std::string keyName(SDL_Keycode key) {
  // SDL's codes for these keys are their ASCII values, with letters in lower case whatever Shift
  // does: SDLK_a is 97 and gives "a".
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    return std::string(1, static_cast<char>(key));
  switch (key) {
    case SDLK_SPACE:
      return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "return";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "escape";
    case SDLK_BACKSPACE:
      return "backspace";
    case SDLK_DELETE:
      return "delete";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_TAB:
      return "tab";
    case SDLK_HOME:
      return "home";
    case SDLK_END:
      return "end";
    default:
      return {};
  }
}

// With a 400x300 window and an 800x600 drawable the scale is 2, so (0, 0) gives (1, 599). The
// window size is raised to at least 1 to avoid dividing by zero.
glm::vec2 PointerTranslator::fromWindow(int x, int y) const {
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(glm::max(window_, glm::ivec2(1)));
  // The centre of the pixel under the pointer, counted from the bottom.
  const glm::vec2 p = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * scale;
  return {p.x, static_cast<float>(drawable_.y) - p.y};
}

// SDL gives touches as fractions of the window from its top-left corner, so no window size is
// needed: (0.25, 0.25) on 800x600 gives (200, 450).
glm::vec2 PointerTranslator::fromTouch(float x, float y) const {
  return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

std::optional<PointerEvent> PointerTranslator::translate(const SDL_Event& e) {
  using Phase = PointerEvent::Phase;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also report a touch as a mouse event; without this test one tap would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      return PointerEvent{mouseDown_ ? Phase::Down : Phase::Up, fromWindow(e.button.x, e.button.y)};
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return PointerEvent{Phase::Move, fromWindow(e.motion.x, e.motion.y)};
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) return std::nullopt;
      finger_ = e.tfinger.fingerId;
      return PointerEvent{Phase::Down, fromTouch(e.tfinger.x, e.tfinger.y)};
    case SDL_FINGERMOTION:
      // An empty finger_ differs from any id, so this also drops motion when no finger is tracked.
      if (finger_ != e.tfinger.fingerId) return std::nullopt;
      return PointerEvent{Phase::Move, fromTouch(e.tfinger.x, e.tfinger.y)};
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) return std::nullopt;
      // A second finger still resting on the screen does not take over: the next pointer press
      // needs a new finger down.
      finger_.reset();
      return PointerEvent{Phase::Up, fromTouch(e.tfinger.x, e.tfinger.y)};
    default:
      return std::nullopt;
  }
}

bool TextTranslator::translate(const SDL_Event& e, Input& input) const {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keysym& k = e.key.keysym;
      const bool pasteKeys = (k.sym == SDLK_v && (k.mod & (KMOD_CTRL | KMOD_GUI))) ||
                             (k.sym == SDLK_INSERT && (k.mod & KMOD_SHIFT)) || k.sym == SDLK_PASTE;
      if (pasteKeys) {
        // The paste is queued on the press; the release is swallowed too, so Ctrl+V does not also
        // arrive as the key "v".
        if (e.type == SDL_KEYDOWN && clipboard_) input.queuePaste(clipboard_());
      } else if (std::string name = keyName(k.sym); !name.empty()) {
        input.queueKey(std::move(name), e.type == SDL_KEYDOWN);
      }
      // True even for a key without a name, which queues nothing.
      return true;
    }
    case SDL_TEXTINPUT:
      input.queueText(e.text.text);
      return true;
    case SDL_TEXTEDITING:
      input.queueComposition(e.edit.text);
      return true;
    case SDL_TEXTEDITING_EXT:
      // A composition too long for the plain event; SDL hands over the text to free.
      input.queueComposition(e.editExt.text ? e.editExt.text : "");
      SDL_free(e.editExt.text);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
