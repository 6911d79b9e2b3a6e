#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PointerEvent {
  enum class Phase { Down, Move, Up } phase;
  glm::vec2 screen;  // pixels from the bottom-left corner of the screen
};

// What the keyboard and the system's text input did, in the order it happened, for a text field.
struct TextEvent {
  enum class Kind {
    Typed,      // committed text (a key, or a word the input method finished)
    Composing,  // the input method's text still being composed: replaces the last one; empty ends it
    Pasted,     // the clipboard's text
    Key,        // a key went down (its name), so a backspace lands between the letters around it
  } kind;
  std::string utf8;
};

// Pointer, keys and typed text. Backends (the window, or scripts in headless runs) queue events; the
// engine moves them into the frame at its start, so a frame sees a stable set.
// Keys are named in lower case: "a" .. "z", "0" .. "9", "space", "return", "escape", "backspace",
// "delete", "left", "right", "up", "down", "tab", "home", "end".
class Input {
 public:
  void queuePointer(PointerEvent e) { queuedPointer_.push_back(e); }
  void queueKey(std::string key, bool down);
  void queueText(std::string utf8) { queuedText_.push_back({TextEvent::Kind::Typed, std::move(utf8)}); }
  void queueComposition(std::string utf8) { queuedText_.push_back({TextEvent::Kind::Composing, std::move(utf8)}); }
  void queuePaste(std::string utf8) { queuedText_.push_back({TextEvent::Kind::Pasted, std::move(utf8)}); }

  // Called by the engine at the start of a frame.
  void beginFrame();

  bool keyWentDown(std::string_view key) const;
  bool keyHeld(std::string_view key) const;
  const std::vector<std::string>& keysDownThisFrame() const { return wentDown_; }
  const std::vector<PointerEvent>& pointerEvents() const { return framePointer_; }
  // The frame's typing, compositions, pastes and key presses, oldest first.
  const std::vector<TextEvent>& textEvents() const { return frameText_; }
  glm::vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return pointerHeld_; }
  // A press of the pointer began in this frame.
  bool pointerWentDown() const { return pointerWentDown_; }
  // Anything at all came in or was held in this frame: a pointer event, typing, a key.
  bool anyThisFrame() const {
    return !framePointer_.empty() || !frameText_.empty() || !wentDown_.empty() || !held_.empty() || pointerHeld_;
  }

 private:
  struct KeyEvent {
    std::string key;
    bool down;
  };
  std::vector<PointerEvent> queuedPointer_, framePointer_;
  std::vector<KeyEvent> queuedKeys_;
  std::vector<TextEvent> queuedText_, frameText_;
  std::vector<std::string> held_, wentDown_;
  glm::vec2 pointer_{0.0f};
  bool pointerHeld_ = false;
  bool pointerWentDown_ = false;
};

}  // namespace engine
