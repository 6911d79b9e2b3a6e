/*
 * Turns the elapsed fraction of a keyframe segment into an eased fraction with closed-form curves,
 * and converts curve identifiers to and from their text names. Evaluation settles both ends before
 * it picks a formula, so the formulas only have to hold strictly between 0 and 1. Both name
 * lookups walk one shared table, which keeps the two directions in agreement.
 */
#include "engine/anim/Easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Ease, std::string_view>, 10> kNames{{
    {Ease::Linear, "linear"},
    {Ease::Step, "step"},
    {Ease::InQuad, "inQuad"},
    {Ease::OutQuad, "outQuad"},
    {Ease::InOutQuad, "inOutQuad"},
    {Ease::OutCubic, "outCubic"},
    {Ease::InOutCubic, "inOutCubic"},
    {Ease::OutBack, "outBack"},
    {Ease::OutElastic, "outElastic"},
    {Ease::OutBounce, "outBounce"},
}};

float outBounce(float u) {
  // n is d squared, so the first arc reaches 1 at u = 1/d. The later arcs are the same parabola
  // moved to their own low points: u = 0.5 becomes -0.04545, giving 0.0156 + 0.75, about 0.766.
  constexpr float n = 7.5625f, d = 2.75f;
  if (u < 1.0f / d) return n * u * u;
  if (u < 2.0f / d) {
    u -= 1.5f / d;
    return n * u * u + 0.75f;
  }
  if (u < 2.5f / d) {
    u -= 2.25f / d;
    return n * u * u + 0.9375f;
  }
  u -= 2.625f / d;
  return n * u * u + 0.984375f;
}

}  // namespace

float ease(Ease e, float u) {
  if (u <= 0.0f) return 0.0f;
  if (u >= 1.0f) return 1.0f;
  const float v = 1.0f - u;  // the part of the segment still to go
  switch (e) {
    case Ease::Linear:
      return u;
    case Ease::Step:
      // The jump to 1 comes from the early return for u >= 1.
      return 0.0f;
    case Ease::InQuad:
      return u * u;
    case Ease::OutQuad:
      return 1.0f - v * v;
    case Ease::InOutQuad:
      // Both halves give 0.5 at u = 0.5, so the curve is continuous where they meet.
      return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * v * v;
    case Ease::OutCubic:
      return 1.0f - v * v * v;
    case Ease::InOutCubic:
      return u < 0.5f ? 4.0f * u * u * u : 1.0f - 4.0f * v * v * v;
    case Ease::OutBack: {
      // Overshoots by about 10% before settling.
      constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
      return 1.0f - c3 * v * v * v + c1 * v * v;
    }
    case Ease::OutElastic: {
      constexpr float c4 = 2.0f * 3.14159265358979f / 3.0f;
      // At u = 1 this would give about 1.0005; the early return is what makes the end exact.
      return std::pow(2.0f, -10.0f * u) * std::sin((10.0f * u - 0.75f) * c4) + 1.0f;
    }
    case Ease::OutBounce:
      return outBounce(u);
  }
  return u;
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

std::string_view easeName(Ease e) {
  for (const auto& [k, n] : kNames)
    if (k == e) return n;
  return "linear";
}

}  // namespace engine
