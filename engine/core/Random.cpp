#include "engine/core/Random.h"

namespace engine {

void Random::setSeed(uint64_t seed) {
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  gen_.seed(seq);
}

uint32_t Random::below(uint32_t bound) {
  // Rejection sampling: drop the top slice of the 32-bit range that would favour small values.
  const uint32_t limit = static_cast<uint32_t>(-bound) % bound;  // == 2^32 mod bound
  for (;;) {
    const uint32_t r = static_cast<uint32_t>(gen_());
    if (r >= limit) return r % bound;
  }
}

int Random::range(int min, int max) {
  if (min == max) return min;
  if (max > min) {
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(below(span)));
  }
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
  return static_cast<int>(min - static_cast<int64_t>(below(span)));
}

float Random::range(float min, float max) {
  // 2^24 + 1 evenly spaced steps, so both ends have the same chance as any other step.
  constexpr uint32_t kSteps = 1u << 24;
  const float t = static_cast<float>(below(kSteps + 1)) / static_cast<float>(kSteps);
  if (t >= 1.0f) return max;
  return min + (max - min) * t;
}

}  // namespace engine
