#pragma once
#include <chrono>
#include <optional>

namespace engine {

// Keeps a loop to at most a number of frames a second: before each frame it says how long to wait for
// that frame's turn. The turns are kept on an even beat, so a wait that oversleeps is made up by the next
// one; a frame that comes late starts the beat afresh instead of rushing the frames after it.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double fps);
  // How long to wait, from `now`, before starting the next frame.
  Clock::duration waitBeforeFrame(Clock::time_point now);
  Clock::duration period() const { return period_; }
  // From the next turn on, keep to this many frames a second.
  void setFps(double fps);

 private:
  Clock::duration period_;
  std::optional<Clock::time_point> next_;
};

}  // namespace engine
