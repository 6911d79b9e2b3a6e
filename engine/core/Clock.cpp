/*
 * Gives the system's local time, or the frozen time, with the shift added on top.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime Clock::now() const {
  if (frozen_) return frozenAt_ + shift_;
  using namespace std::chrono;
  const auto sinceEpoch = system_clock::now().time_since_epoch();
  const auto secs = duration_cast<seconds>(sinceEpoch);
  // The part below a second is counted in units of 100 ns, since tm holds whole seconds: 1234567
  // ns give 12345.
  const auto subTicks = duration_cast<nanoseconds>(sinceEpoch - secs).count() / 100;
  std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm local{};
  localtime_r(&t, &local);
  DateTime::Civil c{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  return DateTime::fromCivil(c) + TimeSpan{subTicks} + shift_;
}

}  // namespace engine
