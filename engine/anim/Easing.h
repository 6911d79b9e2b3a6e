#pragma once
#include <optional>
#include <string_view>

namespace engine {

// How a keyframe segment moves from one value to the next. Pops use OutBack, slides OutCubic; Step
// holds the first value until the next key.
enum class Ease { Linear, Step, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutBack, OutElastic, OutBounce };

// The eased fraction for a fraction u of the segment (0 at its start, 1 at its end). Every curve gives
// 0 at 0 and 1 at 1; OutBack and OutElastic overshoot in between.
float ease(Ease e, float u);

// The names used in animation files: "linear", "step", "inQuad", "outQuad", "inOutQuad", "outCubic",
// "inOutCubic", "outBack", "outElastic", "outBounce".
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease e);

}  // namespace engine
