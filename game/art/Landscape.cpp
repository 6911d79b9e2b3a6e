#include "game/art/Landscape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

// Fields laid over the grass: the grid's cell, and how far above the grass they lie (enough for the
// depth buffer to keep them apart at the distances the cameras see them).
constexpr float kFieldCell = 24.0f;
constexpr float kFieldLift = 0.05f;
constexpr glm::vec4 kFieldLight{0.58f, 0.84f, 0.42f, 1.0f};
constexpr glm::vec4 kFieldOlive{0.66f, 0.78f, 0.40f, 1.0f};
// The podium's square: warm stone, darker than the name plates that hang over it.
constexpr glm::vec4 kStone{0.80f, 0.74f, 0.62f, 1.0f};
constexpr glm::vec4 kStoneEdge{0.66f, 0.60f, 0.50f, 1.0f};
// Distant land takes on the sky's haze.
constexpr glm::vec4 kHillNear{0.42f, 0.70f, 0.40f, 1.0f};
constexpr glm::vec4 kHillFar{0.60f, 0.79f, 0.70f, 1.0f};

// A triangle whose front faces along `facing`, whichever way a, b and c are given.
void triangle(engine::Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 facing, glm::vec4 color) {
  if (glm::dot(glm::cross(b - a, c - a), facing) < 0.0f) std::swap(b, c);
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const glm::vec3& p : {a, b, c}) m.vertices.push_back({p, {0, 1, 0}, color, {0, 0}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A fixed scatter (a small integer hash): the same land every time.
uint32_t scatter(uint32_t i, uint32_t j) { return (i * 2654435761u) ^ (j * 40503u + 0x9e37u); }

}  // namespace

std::shared_ptr<engine::Mesh> landscape(const LandscapeShape& s) {
  auto m = std::make_shared<engine::Mesh>();
  const int n = std::max(s.segments, 8);
  auto onRing = [&](float r, int i, float y = kGroundLevel) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    return glm::vec3(r * std::sin(a), y, r * std::cos(a));
  };
  // The ground in one green, then fields in other greens laid over it a little higher: one rectangle
  // in most cells of a grid round the middle, each turned and sized its own way but inside its cell,
  // so that no two overlap and the depth buffer never has to choose between them.
  const glm::vec3 up{0, 1, 0};
  for (int i = 0; i < n; ++i)
    triangle(*m, onRing(0.0f, i), onRing(s.radius, i), onRing(s.radius, i + 1), up, palette::kGrass);
  const glm::vec4 fieldColors[] = {palette::kGrassDark, kFieldLight, kFieldOlive};
  const int cells = static_cast<int>(s.fieldReach / kFieldCell);
  for (int gx = -cells; gx < cells; ++gx)
    for (int gz = -cells; gz < cells; ++gz) {
      const uint32_t h = scatter(static_cast<uint32_t>(gx + 1000), static_cast<uint32_t>(gz + 1000));
      auto unit = [&](int shift) { return static_cast<float>((h >> shift) % 1000u) / 1000.0f; };
      const glm::vec3 centre{(static_cast<float>(gx) + 0.5f) * kFieldCell, kGroundLevel + kFieldLift,
                             (static_cast<float>(gz) + 0.5f) * kFieldCell};
      if (unit(0) < 0.3f || glm::length(glm::vec2(centre.x, centre.z)) > s.fieldReach) continue;
      // A rectangle turned by up to 25 degrees stays inside the cell while its half-diagonal does.
      const float turn = glm::radians(50.0f * (unit(20) - 0.5f));
      const float room = kFieldCell * 0.5f / (std::cos(std::fabs(turn)) + std::sin(std::fabs(turn)));
      const glm::vec2 half{room * (0.55f + 0.45f * unit(4)), room * (0.5f + 0.5f * unit(14))};
      const glm::vec3 u{std::cos(turn), 0, std::sin(turn)}, v{-std::sin(turn), 0, std::cos(turn)};
      const glm::vec3 c00 = centre - u * half.x - v * half.y, c10 = centre + u * half.x - v * half.y;
      const glm::vec3 c11 = centre + u * half.x + v * half.y, c01 = centre - u * half.x + v * half.y;
      const glm::vec4 color = fieldColors[(h >> 24) % std::size(fieldColors)];
      triangle(*m, c00, c10, c11, up, color);
      triangle(*m, c00, c11, c01, up, color);
    }
  // Hills on the rim: a ridge of peaks of varying height, its front towards the middle, nearer hills
  // greener, farther ones hazier.
  const float foot = s.radius * 0.78f, back = s.radius;
  for (int i = 0; i < n; ++i) {
    const uint32_t h = scatter(static_cast<uint32_t>(i), 7u);
    const float t = static_cast<float>(h % 1000u) / 1000.0f;
    const float peak = s.hillHeight * (0.35f + 0.65f * t);
    const float ridge = foot + (back - foot) * (0.35f + 0.3f * t);
    const glm::vec3 mid = (onRing(ridge, i) + onRing(ridge, i + 1)) * 0.5f;
    const glm::vec3 crest{mid.x, peak, mid.z};
    const glm::vec3 outwards = glm::normalize(glm::vec3(mid.x, 0, mid.z));
    const glm::vec4 c = glm::mix(kHillNear, kHillFar, t), flank = glm::mix(c, kHillFar, 0.5f);
    // The hill between spokes i and i + 1: its front slope towards the middle, its back slope, and
    // its two flanks.
    triangle(*m, onRing(foot, i), onRing(foot, i + 1), crest, -outwards + glm::vec3(0, 1, 0), c);
    triangle(*m, onRing(back, i), onRing(back, i + 1), crest, outwards + glm::vec3(0, 1, 0), c);
    const glm::vec3 side = glm::normalize(onRing(1.0f, i + 1) - onRing(1.0f, i));
    triangle(*m, onRing(foot, i), onRing(back, i), crest, -side, flank);
    triangle(*m, onRing(back, i + 1), onRing(foot, i + 1), crest, side, flank);
  }
  m->flatten();
  return m;
}

std::shared_ptr<engine::Mesh> plaza(float radius) {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  b.add(shapes::cylinder(radius, 0.05f, 24), at({0, 0.025f, 0}), kStoneEdge);
  b.add(shapes::cylinder(radius * 0.88f, 0.06f, 24), at({0, 0.03f, 0}), kStone);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
