#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace engine::gl {

// A rectangle of screen pixels, [lo, hi).
struct PixelRect {
  glm::ivec2 lo{0}, hi{0};
  bool empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
  glm::ivec2 size() const { return hi - lo; }
  long area() const { return empty() ? 0 : static_cast<long>(size().x) * static_cast<long>(size().y); }
  // The part of it inside `other` (empty when they do not meet).
  PixelRect within(const PixelRect& other) const { return {glm::max(lo, other.lo), glm::min(hi, other.hi)}; }
  bool operator==(const PixelRect&) const = default;
};

// Larger than any image: no scissor.
constexpr PixelRect kEverywhere{{0, 0}, {1 << 30, 1 << 30}};

// Calls `draw` once for each of `clips` that `area` reaches into, with the scissor on the part of `area`
// inside it; without clips once, with the scissor on `area` (none for kEverywhere). The scissor is off
// afterwards.
template <class Draw>
void inClips(const Api& gl, const std::vector<PixelRect>& clips, const PixelRect& area, Draw&& draw) {
  auto scissor = [&](const PixelRect& r) {
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(r.lo.x, r.lo.y, r.size().x, r.size().y);
  };
  if (clips.empty()) {
    if (area == kEverywhere)
      gl.Disable(GL_SCISSOR_TEST);
    else
      scissor(area);
    draw();
  }
  for (const PixelRect& c : clips) {
    const PixelRect r = area.within(c);
    if (r.empty()) continue;
    scissor(r);
    draw();
  }
  gl.Disable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
