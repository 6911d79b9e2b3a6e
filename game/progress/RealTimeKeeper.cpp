/*
 * Keeps one reference time in memory and in the preferences, and answers each query by subtracting
 * the clock's present reading from it. LoadTime fills it from the stored integers or starts a new
 * one. The SetRefTime overloads change memory alone, so a caller that wants the change to last
 * calls SaveTime afterwards, as ResetRefTime does. applySettings has to come before LoadTime,
 * because timeSaveName is part of every key.
 */
#include "game/progress/RealTimeKeeper.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"

namespace atlas {
namespace {

// Same order as `values` in SaveTime, which pairs the two arrays by index. The words are part of
// the stored keys, so changing one orphans saved times.
constexpr std::string_view kSuffixes[6] = {"year", "month", "day", "hour", "minute", "second"};

std::string describe(engine::DateTime t) {
  const auto c = t.civil();
  const double fraction =
      static_cast<double>(t.ticks % engine::TimeSpan::kTicksPerSecond) / engine::TimeSpan::kTicksPerSecond;
  // A quarter of a second formats as "0.2500000" and loses its first character to become
  // ".2500000"; a whole second gets no fraction.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", c.year, c.month, c.day, c.hour, c.minute, c.second,
                     fraction > 0 ? fmt::format("{:.7f}", fraction).substr(1) : "");
}

}  // namespace

engine::DateTime RealTimeKeeper::now() const { return engine().clock().now(); }

void RealTimeKeeper::LoadTime() {
  engine::Prefs& prefs = engine().prefs();
  if (prefs.hasKey(key("year"))) {
    engine::DateTime::Civil c{prefs.getInt(key("year")), prefs.getInt(key("month")),  prefs.getInt(key("day")),
                              prefs.getInt(key("hour")), prefs.getInt(key("minute")), prefs.getInt(key("second"))};
    const engine::DateTime stored = engine::DateTime::fromCivil(c);
    // Turning the time back into fields exposes a date that does not exist: the 31st of February
    // cannot return as itself. Zero is refused too, since checkDone takes it as not loaded.
    const auto back = stored.civil();
    const bool valid = back.year == c.year && back.month == c.month && back.day == c.day && back.hour == c.hour &&
                       back.minute == c.minute && back.second == c.second && !stored.isZero();
    if (valid) {
      refTime = stored;
      return;
    }
    engine::Log::error("The saved time {}-{}-{} {}:{}:{} of the timer '{}' is not a date; it starts afresh", c.year,
                       c.month, c.day, c.hour, c.minute, c.second, timeSaveName);
  }
  // Reached on the first run and after an invalid entry. Without setHours the period is over as
  // soon as the clock moves on.
  refTime = now();
  if (setHours) refTime = refTime + engine::TimeSpan::fromSeconds(static_cast<double>(hours) * 3600.0);
  SaveTime();
}

void RealTimeKeeper::SaveTime() {
  engine::Prefs& prefs = engine().prefs();
  // The fraction of a second is lost here, so a reloaded time can lie up to a second before the
  // one held in memory.
  const auto c = refTime.civil();
  const int values[6] = {c.year, c.month, c.day, c.hour, c.minute, c.second};
  for (size_t i = 0; i < 6; ++i) prefs.setInt(key(kSuffixes[i]), values[i]);
}

void RealTimeKeeper::SetRefTime(float h) {
  const float minutes = h * 60.0f;
  refTime = now() + engine::TimeSpan::fromSeconds(static_cast<double>(minutes) * 60.0);
}

void RealTimeKeeper::SetRefTime(engine::DateTime time) { refTime = time; }

void RealTimeKeeper::ResetRefTime() {
  if (!setHours) return;
  SetRefTime(hours);
  SaveTime();
}

engine::TimeSpan RealTimeKeeper::Remaining() const { return refTime - now(); }

bool RealTimeKeeper::checkDone() const {
  if (refTime.isZero()) return false;
  // Strictly below zero: at the exact reference time the period still counts as running.
  return static_cast<float>(Remaining().totalSeconds()) < 0.0f;
}

int RealTimeKeeper::checkAmount() const {
  const float seconds = static_cast<float>(Remaining().totalSeconds());
  // With hours = 2 and five hours past the reference, -18000 / -7200 = 2.5 gives 2; with one hour
  // left, 3600 / -7200 = -0.5 gives -1.
  return static_cast<int>(std::floor(seconds / (hours * -3600.0f)));
}

float RealTimeKeeper::Fraction() const {
  const float remainingHours = static_cast<float>(Remaining().totalHours());
  // With hours = 4 and one hour left this is 1 - 1/4 = 0.75.
  return 1.0f - remainingHours / hours;
}

void RealTimeKeeper::applySettings(const engine::Settings& settings, std::string_view table) {
  const std::string prefix(table);
  timeSaveName = settings.getString(prefix + ".timeSaveName");
  setHours = settings.getBool(prefix + ".setHours");
  hours = settings.getFloat(prefix + ".hours", hours);
}

void RealTimeKeeper::inspect(nlohmann::json& out) const {
  out = {{"timeSaveName", timeSaveName},
         {"refTime", refTime.isZero() ? nlohmann::json() : nlohmann::json(describe(refTime))},
         {"setHours", setHours},
         {"hours", hours}};
}

}  // namespace atlas
