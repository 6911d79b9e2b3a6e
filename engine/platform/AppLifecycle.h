#pragma once
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Whether the app is in the background. The backend reports what it sees as it happens (the window lost
// its focus or was minimised; it got its focus back or was restored); the engine hands the changes out
// at the start of the next frame, so handlers run on the main thread in frame order.
class AppLifecycle {
 public:
  // From the backend: the app went into the background (true) or came back (false). A report that
  // changes nothing (focus gained by a window that was never paused) is dropped.
  void report(bool paused);
  // Called by the engine once a frame: raises pauseChanged for every change reported since.
  void deliver();
  bool paused() const { return delivered_; }

  // True when the app went into the background, false when it came back.
  Event<bool> pauseChanged;

 private:
  std::vector<bool> queued_;
  bool reported_ = false;
  bool delivered_ = false;
};

}  // namespace engine
