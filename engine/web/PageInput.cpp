/*
 * Collects what the browser reports through callbacks and holds it in three queues until drain
 * hands them to the engine's Input. The touch and mouse callbacks share one pointer: finger_ and
 * mouseDown_ record which of them has it pressed, and the other cannot begin a press meanwhile.
 * held_ keeps the names of pressed keys, so that releaseAll can end those presses when the window
 * loses focus or the page is hidden. Positions depend on the size given to setDrawable, so it has
 * to be set before events are converted.
 */
#include "engine/web/PageInput.h"

#include <algorithm>
#include <cctype>

namespace engine {

// ASCII letters and digits lose their case, so "A" with Shift and "a" are one key: a press with
// Shift and a release without it still match in held_. Other keys need an exact match in the
// table; "é" is two bytes in UTF-8, finds nothing there and gives an empty name.
std::string browserKeyName(std::string_view key) {
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
  struct Named {
    std::string_view browser, engine;
  };
  static constexpr Named kNames[] = {
      {" ", "space"},
      {"Enter", "return"},
      {"Escape", "escape"},
      {"GoBack", "escape"},
      {"Backspace", "backspace"},
      {"Delete", "delete"},
      {"ArrowLeft", "left"},
      {"ArrowRight", "right"},
      {"ArrowUp", "up"},
      {"ArrowDown", "down"},
      {"Tab", "tab"},
      {"Home", "home"},
      {"End", "end"},
  };
  for (const Named& n : kNames)
    if (n.browser == key) return std::string(n.engine);
  return {};
}

// The callbacks get `this` as their user data, so the object must stay at one address while they
// are registered.
PageInput::PageInput(std::string canvas) : canvas_(std::move(canvas)) {
  // Taken from canvas_, since the parameter has been moved from by now.
  const char* c = canvas_.c_str();
  emscripten_set_touchstart_callback(c, this, true, touch);
  emscripten_set_touchmove_callback(c, this, true, touch);
  emscripten_set_touchend_callback(c, this, true, touch);
  emscripten_set_touchcancel_callback(c, this, true, touch);
  emscripten_set_mousedown_callback(c, this, true, mouse);
  emscripten_set_mousemove_callback(c, this, true, mouse);
  emscripten_set_mouseup_callback(c, this, true, mouse);
  emscripten_set_mouseleave_callback(c, this, true, mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, blur);
  emscripten_set_visibilitychange_callback(this, true, visibility);
}

// A null callback takes the handler off; otherwise the browser would go on calling into a
// destroyed object.
PageInput::~PageInput() {
  const char* c = canvas_.c_str();
  emscripten_set_touchstart_callback(c, nullptr, true, nullptr);
  emscripten_set_touchmove_callback(c, nullptr, true, nullptr);
  emscripten_set_touchend_callback(c, nullptr, true, nullptr);
  emscripten_set_touchcancel_callback(c, nullptr, true, nullptr);
  emscripten_set_mousedown_callback(c, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(c, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(c, nullptr, true, nullptr);
  emscripten_set_mouseleave_callback(c, nullptr, true, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
}

// With an 800x600 drawable in a 400x300 CSS box the scale is 2: (10, 20) becomes (21, 41) from the
// top, and so (21, 559) from the bottom.
glm::vec2 PageInput::toCanvas(long x, long y) const {
  double w = 0, h = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &w, &h);
  // At least 1, so that a canvas without a box does not divide by zero.
  const glm::vec2 css(static_cast<float>(std::max(w, 1.0)), static_cast<float>(std::max(h, 1.0)));
  const glm::vec2 scale = glm::vec2(drawable_) / css;
  // The centre of the CSS pixel under the finger, counted from the bottom.
  const glm::vec2 p = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * scale;
  return {p.x, static_cast<float>(drawable_.y) - p.y};
}

EM_BOOL PageInput::touch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& in = *static_cast<PageInput*>(self);
  using Phase = PointerEvent::Phase;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not cause this event.
    if (!t.isChanged) continue;
    const glm::vec2 at = in.toCanvas(t.targetX, t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (in.finger_ || in.mouseDown_) continue;
      in.finger_ = t.identifier;
      in.pointer_.push_back({Phase::Down, at});
    } else if (in.finger_ == t.identifier) {
      // A cancelled touch ends the press as a lifted finger does, so its Down still gets an Up.
      // While finger_ is empty it equals no identifier, and moves of other fingers queue nothing.
      const bool ends = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
      in.pointer_.push_back({ends ? Phase::Up : Phase::Move, at});
      if (ends) in.finger_.reset();
    }
    in.last_ = at;
  }
  if (type == EMSCRIPTEN_EVENT_TOUCHEND && in.onGesture) in.onGesture();
  // Handled here: no scrolling, no zoom, and no made-up mouse clicks after the touch.
  return true;
}

EM_BOOL PageInput::mouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& in = *static_cast<PageInput*>(self);
  using Phase = PointerEvent::Phase;
  const glm::vec2 at = in.toCanvas(e->targetX, e->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0 || in.finger_) return false;
      in.mouseDown_ = true;
      in.pointer_.push_back({Phase::Down, at});
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      // Once a leave has queued the Up, a later button release finds mouseDown_ false and adds no
      // second one.
      if (e->button != 0 || !in.mouseDown_) return false;
      in.mouseDown_ = false;
      in.pointer_.push_back({Phase::Up, at});
      if (in.onGesture) in.onGesture();
      break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      // A button let go outside the canvas is never reported to it: leaving counts as letting go.
      if (!in.mouseDown_) return false;
      in.mouseDown_ = false;
      in.pointer_.push_back({Phase::Up, at});
      break;
    // Mouse moves are queued with no button pressed too, but not while a finger is the pointer.
    default:
      if (in.finger_) return false;
      in.pointer_.push_back({Phase::Move, at});
      break;
  }
  in.last_ = at;
  return true;
}

EM_BOOL PageInput::key(int type, const EmscriptenKeyboardEvent* e, void* self) {
  auto& in = *static_cast<PageInput*>(self);
  std::string name = browserKeyName(e->key);
  // Auto-repeat is dropped, so holding a key down queues a single press.
  if (name.empty() || e->repeat) return false;
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  auto held = std::find(in.held_.begin(), in.held_.end(), name);
  if (down && held == in.held_.end()) in.held_.push_back(name);
  if (!down && held != in.held_.end()) in.held_.erase(held);
  // The name is moved out last, because the search and the copy into held_ still need it.
  in.keys_.push_back({std::move(name), down});
  if (down && in.onGesture) in.onGesture();
  // Left to the page as well, so that the text box for the phone's keyboard still gets its letters.
  return false;
}

// With a finger down and "a" and "left" held, this queues one Up at last_ and two key releases.
// The state is cleared as well, so a blur followed by a hidden page does not release anything
// twice.
void PageInput::releaseAll() {
  using Phase = PointerEvent::Phase;
  if (finger_ || mouseDown_) pointer_.push_back({Phase::Up, last_});
  finger_.reset();
  mouseDown_ = false;
  for (std::string& k : held_) keys_.push_back({std::move(k), false});
  held_.clear();
}

EM_BOOL PageInput::blur(int, const EmscriptenFocusEvent*, void* self) {
  // Another window took the keys and the pointer: nothing stays pressed.
  static_cast<PageInput*>(self)->releaseAll();
  return false;
}

EM_BOOL PageInput::visibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto& in = *static_cast<PageInput*>(self);
  // Released before onHidden runs, so the releases are already queued when the owner hears of the
  // change.
  if (e->hidden) in.releaseAll();
  if (in.onHidden) in.onHidden(e->hidden);
  return false;
}

// Order is kept within each queue but not between them: a key pressed before a click still reaches
// the engine after it. The strings are moved out, so the queues must be cleared before they are
// used again.
void PageInput::drain(Input& input) {
  for (const PointerEvent& p : pointer_) input.queuePointer(p);
  for (KeyEvent& k : keys_) input.queueKey(std::move(k.key), k.down);
  for (std::string& t : text_) input.queueText(std::move(t));
  pointer_.clear();
  keys_.clear();
  text_.clear();
}

}  // namespace engine
