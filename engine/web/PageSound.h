#pragma once

namespace engine {

// The browser's sound: a page may only start it inside a touch, click or key press, so the first of
// those starts it (sounds the game played before then begin at that moment). It pauses while the page is
// hidden and goes on when it is shown again.
class PageSound {
 public:
  // Inside a touch, click or key event.
  void gesture();
  void setHidden(bool hidden);
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace engine
