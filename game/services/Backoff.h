#pragma once
#include <algorithm>
#include <cmath>

namespace atlas {

// The wait before the next try after `failures` failures in a row: 2, 4, 8, 16, 32, then 64 seconds.
inline float backoffSeconds(int failures) { return std::ldexp(1.0f, std::clamp(failures, 1, 6)); }

}  // namespace atlas
