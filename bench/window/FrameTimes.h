#pragma once
#include <cstddef>
#include <vector>

// The frame times of one run and their distribution.
class FrameTimes {
 public:
  struct Summary {
    size_t frames = 0;
    double fps = 0, meanMs = 0, medianMs = 0, p90Ms = 0, p99Ms = 0;
    size_t over16 = 0, over50 = 0;  // frames longer than 16.7 ms (a 60 Hz display's frame) and 50 ms
  };

  explicit FrameTimes(size_t expected) { ms_.reserve(expected); }
  void add(double ms) { ms_.push_back(ms); }
  size_t count() const { return ms_.size(); }
  // Over `seconds` of wall-clock time.
  Summary summary(double seconds) const;

 private:
  std::vector<double> ms_;
};
