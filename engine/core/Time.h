#pragma once
#include <cstdint>

namespace engine {

// Frame time. Game time is scaled by timeScale; real time is not. In headless runs every frame lasts
// one fixed step, so a run is the same on every machine.
class Time {
 public:
  float deltaTime() const { return delta_; }
  double time() const { return time_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double realtime() const { return realtime_; }
  int64_t frameCount() const { return frames_; }
  float timeScale() const { return scale_; }
  void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }

  // Called by the engine at the start of each frame with the frame's real duration.
  void advance(float realSeconds) {
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * scale_;
    time_ += delta_;
    realtime_ += realSeconds;
    ++frames_;
  }

 private:
  float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  double time_ = 0, realtime_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine
