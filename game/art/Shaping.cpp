/*
 * Generates raw meshes from short outlines and provides the transform that places them. Vertices
 * are laid down ring by ring or end by end, and index arithmetic then joins neighbours into
 * triangles. Every vertex gets the same upward normal, so only the winding order tells which way a
 * face looks. paint works on a finished part, since it measures the part's bounds.
 */
#include "game/art/Shaping.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Transform.h"

namespace atlas::art {

glm::mat4 at(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
  // Scale acts first, then rotation, then translation, so a part is stretched along its own axes
  // before it is turned.
  const glm::mat4 m =
      glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::Transform::fromEuler(eulerDegrees));
  return glm::scale(m, scale);
}

engine::Mesh lathe(std::initializer_list<glm::vec2> profile, int segments, glm::vec4 color, bool capped) {
  engine::Mesh m;
  const std::vector<glm::vec2> points(profile);
  // Clamped before the unsigned cast below, where a negative count would become a huge ring.
  segments = std::max(segments, 3);
  const auto ring = static_cast<uint32_t>(segments);
  for (const glm::vec2& p : points)
    for (int s = 0; s < segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      m.vertices.push_back({{p.x * std::sin(a), p.y, p.x * std::cos(a)}, {0, 1, 0}, color, {0, 0}});
    }
  for (uint32_t i = 0; i + 1 < points.size(); ++i)
    for (uint32_t s = 0; s < ring; ++s) {
      // Point i owns vertices i * ring to i * ring + ring - 1. The modulo closes the circle: with
      // 8 segments, vertex 7 joins vertex 0.
      const uint32_t lo0 = i * ring + s, lo1 = i * ring + (s + 1) % ring;
      const uint32_t up0 = lo0 + ring, up1 = lo1 + ring;
      // A ring of radius 0 is a point: each quad touching it is one triangle.
      if (points[i].x > 0.0f) m.indices.insert(m.indices.end(), {lo0, lo1, up1});
      if (points[i + 1].x > 0.0f) m.indices.insert(m.indices.end(), {lo0, up1, up0});
    }
  // Caps: the first point's ring faces back along the profile, the last one's faces on along it.
  auto cap = [&](uint32_t first, bool facingUp) {
    const auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, m.vertices[first].position.y, 0}, {0, 1, 0}, color, {0, 0}});
    for (uint32_t s = 0; s < ring; ++s) {
      const uint32_t a = first + s, b = first + (s + 1) % ring;
      if (facingUp) {
        m.indices.insert(m.indices.end(), {centre, a, b});
      } else {
        m.indices.insert(m.indices.end(), {centre, b, a});
      }
    }
  };
  if (capped && points.size() >= 2) {
    // A profile that starts by climbing has its solid above, so the first cap faces down. The
    // plane's spinner, from radius 0.17 up to 0, gets that cap and none at its tip.
    const bool climbsAtStart = points[1].y >= points[0].y;
    const bool climbsAtEnd = points.back().y >= points[points.size() - 2].y;
    if (points.front().x > 0.0f) cap(0, !climbsAtStart);
    if (points.back().x > 0.0f) cap(static_cast<uint32_t>(points.size() - 1) * ring, climbsAtEnd);
  }
  return m;
}

engine::Mesh prism(std::initializer_list<glm::vec2> outline, float depth, glm::vec4 color) {
  engine::Mesh m;
  const std::vector<glm::vec2> points(outline);
  const auto n = static_cast<uint32_t>(points.size());
  if (n < 3) return m;
  const float h = depth * 0.5f;
  for (float z : {-h, h})
    for (const glm::vec2& p : points) m.vertices.push_back({{p.x, p.y, z}, {0, 1, 0}, color, {0, 0}});
  // Each end fanned so that its faces turn outwards (-z at the front, +z at the back).
  for (uint32_t i = 1; i + 1 < n; ++i) {
    // The front end holds vertices 0 to n - 1 and the back n to 2n - 1. For n = 4 the front fan is
    // (0, 2, 1), (0, 3, 2), reversed against the back's.
    m.indices.insert(m.indices.end(), {0, i + 1, i});
    m.indices.insert(m.indices.end(), {n, n + i, n + i + 1});
  }
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t j = (i + 1) % n;
    m.indices.insert(m.indices.end(), {i, j, n + j, i, n + j, n + i});
  }
  return m;
}

void paint(engine::Mesh& part, UvRect rect, int uAxis, int vAxis) {
  if (part.vertices.empty()) return;
  glm::vec3 lo = part.vertices.front().position, hi = lo;
  for (const engine::Vertex& v : part.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  auto fraction = [&](const glm::vec3& p, int axis) {
    const float span = hi[axis] - lo[axis];
    // A part that is flat along the axis takes the middle of the rectangle instead of dividing by
    // zero. Otherwise, with bounds -1 to 3, a corner at 0 gets 0.25.
    return span > 0.0f ? (p[axis] - lo[axis]) / span : 0.5f;
  };
  for (engine::Vertex& v : part.vertices) {
    v.uv = glm::mix(rect.min, rect.max, glm::vec2(fraction(v.position, uAxis), fraction(v.position, vAxis)));
    v.color = glm::vec4(1.0f);
  }
}

}  // namespace atlas::art
