#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random generator. Its own draw arithmetic (not the standard distributions, whose
// sequences differ between C++ libraries) keeps a seeded run identical on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);

  // An integer in [min, max): max itself never comes out. When max is below min the range runs the
  // other way, (max, min]: range(0, -2) gives 0 or -1. range(n, n) gives n.
  int range(int min, int max);
  // A float in [min, max] with both ends possible.
  float range(float min, float max);
  // A float in [0, 1], both ends possible.
  float value() { return range(0.0f, 1.0f); }

 private:
  // An unbiased integer in [0, bound), bound > 0.
  uint32_t below(uint32_t bound);
  std::mt19937 gen_;
};

}  // namespace engine
