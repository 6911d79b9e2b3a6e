/*
 * Converts between calendar fields and a signed count of ticks, by way of a day number and the
 * seconds within the day. The two day functions apply the same shift in opposite directions, so
 * they undo one another.
 */
#include "engine/core/DateTime.h"

namespace engine {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar (after H. Hinnant's civil-date algorithms,
// shifted so that the year starts in March and leap days fall at the end).
int64_t daysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months count from March, so 1 March is day 0, 1 January day 306 and 29 February day 365.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  constexpr int64_t kEpochShift = 719468 - 366;  // 0000-03-01 based -> 0001-01-01 based
  return era * 146097 + doe - kEpochShift;
}

void civilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468 - 366;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Taking out the leap days first keeps the era's last day, 146096, in year 399; plain division
  // by 365 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

}  // namespace

DateTime DateTime::fromCivil(const Civil& c) {
  const int64_t days = daysFromCivil(c.year, c.month, c.day);
  const int64_t secs = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
  return {secs * TimeSpan::kTicksPerSecond};
}

DateTime::Civil DateTime::civil() const {
  int64_t secs = ticks / TimeSpan::kTicksPerSecond;
  // Division truncates toward zero, so negative times are stepped down to the floor: tick -1
  // becomes second -1, then 23:59:59 of the day before.
  if (ticks % TimeSpan::kTicksPerSecond < 0) --secs;
  int64_t days = secs / 86400;
  int64_t rest = secs % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  Civil c;
  int64_t y;
  civilFromDays(days, y, c.month, c.day);
  c.year = static_cast<int>(y);
  c.hour = static_cast<int>(rest / 3600);
  c.minute = static_cast<int>(rest % 3600 / 60);
  c.second = static_cast<int>(rest % 60);
  return c;
}

}  // namespace engine
