#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// A span of time in ticks of 100 nanoseconds.
struct TimeSpan {
  int64_t ticks = 0;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static TimeSpan fromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
  double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double totalHours() const { return totalSeconds() / 3600.0; }
  auto operator<=>(const TimeSpan&) const = default;
};

// A local wall-clock date and time, 100-nanosecond resolution, counted from 0001-01-01 00:00:00.
// Tick 0 doubles as the "unset" date.
struct DateTime {
  int64_t ticks = 0;

  struct Civil {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  static DateTime fromCivil(const Civil& c);
  Civil civil() const;
  bool isZero() const { return ticks == 0; }
  // The same moment with the fraction of a second dropped.
  DateTime wholeSeconds() const { return {ticks - ticks % TimeSpan::kTicksPerSecond}; }

  DateTime operator+(TimeSpan d) const { return {ticks + d.ticks}; }
  DateTime operator-(TimeSpan d) const { return {ticks - d.ticks}; }
  TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
