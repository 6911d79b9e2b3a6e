#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double fps) { setFps(fps); }

void FramePacer::setFps(double fps) {
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(fps, 1.0)));
}

FramePacer::Clock::duration FramePacer::waitBeforeFrame(Clock::time_point now) {
  if (!next_ || now >= *next_ + period_) {
    // The first frame, or one more than a whole frame late: the beat starts again from here.
    next_ = now + period_;
    return Clock::duration::zero();
  }
  const Clock::time_point turn = *next_;
  *next_ += period_;
  return turn > now ? turn - now : Clock::duration::zero();
}

}  // namespace engine
