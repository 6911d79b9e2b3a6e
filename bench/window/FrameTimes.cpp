/*
 * Turns the recorded frame times into one summary: it sorts a copy, so the recorded order stays as
 * it was, and reads the percentiles from that copy by rank.
 */
#include "bench/window/FrameTimes.h"

#include <algorithm>
#include <numeric>

namespace {

// The nearest-rank percentile of sorted values.
double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  // Adding 0.5 before the cast rounds to the nearest rank, counted from 1: 10 values at p = 90
  // give 9.5, cut to rank 9, which is index 8.
  const size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(sorted.size()) + 0.5);
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameTimes::Summary FrameTimes::summary(double seconds) const {
  Summary s;
  s.frames = ms_.size();
  if (ms_.empty()) return s;
  std::vector<double> sorted = ms_;
  std::sort(sorted.begin(), sorted.end());
  s.fps = seconds > 0 ? static_cast<double>(s.frames) / seconds : 0;
  s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(s.frames);
  s.medianMs = percentile(sorted, 50);
  s.p90Ms = percentile(sorted, 90);
  s.p99Ms = percentile(sorted, 99);
  s.over16 =
      static_cast<size_t>(std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 1000.0 / 60.0; }));
  s.over50 = static_cast<size_t>(std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 50.0; }));
  return s;
}
