#pragma once
#include "engine/core/DateTime.h"

namespace engine {

// The device's local wall clock, read afresh on every call. Tests and scripts move it with a shift
// (the player turning the phone's clock) without touching the system clock.
class Clock {
 public:
  DateTime now() const;
  void shift(double seconds) { shift_.ticks += TimeSpan::fromSeconds(seconds).ticks; }
  void resetShift() { shift_ = {}; }
  TimeSpan shiftAmount() const { return shift_; }
  // Tests may pin the clock to a fixed local time; shifts still apply on top.
  void freezeAt(DateTime t) {
    frozen_ = true;
    frozenAt_ = t;
  }

 private:
  TimeSpan shift_{};
  bool frozen_ = false;
  DateTime frozenAt_{};
};

}  // namespace engine
