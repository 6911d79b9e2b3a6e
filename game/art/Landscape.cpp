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

// The grid of the fields: its cell, and how far (a share of a cell) each corner strays from its place.
constexpr float kCell = 20.0f;
constexpr float kJitter = 0.3f;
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
  // Hills on the rim, first (the ground behind them is then not drawn): a ridge of peaks of varying
  // height, its front towards the middle, nearer hills greener, farther ones hazier.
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
  // The ground: one layer of fields, the cells of a grid whose corners are pushed about, so that they
  // read as a patchwork rather than a board; near the middle most cells are fields in other greens,
  // farther out most are plain grass. One layer: every pixel of ground is drawn once.
  const glm::vec3 up{0, 1, 0};
  const int cells = static_cast<int>(std::ceil(s.radius / kCell));
  auto corner = [&](int i, int j) {
    const bool edge = std::abs(i) == cells || std::abs(j) == cells;
    const uint32_t h = scatter(static_cast<uint32_t>(i + 1000), static_cast<uint32_t>(j + 2000));
    const float jx = edge ? 0.0f : kJitter * (static_cast<float>(h % 1000u) / 500.0f - 1.0f);
    const float jz = edge ? 0.0f : kJitter * (static_cast<float>((h >> 12) % 1000u) / 500.0f - 1.0f);
    return glm::vec3((static_cast<float>(i) + jx) * kCell, kGroundLevel, (static_cast<float>(j) + jz) * kCell);
  };
  const glm::vec4 fields[] = {palette::kGrassDark, kFieldLight, kFieldOlive, palette::kGrass};
  for (int i = -cells; i < cells; ++i)
    for (int j = -cells; j < cells; ++j) {
      const glm::vec3 a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
      // Cells reaching past the rim are left out: the hills cover the ring where the last ones end.
      auto reach = [](glm::vec3 p) { return glm::length(glm::vec2(p.x, p.z)); };
      if (std::max({reach(a), reach(b), reach(c), reach(d)}) > s.radius) continue;
      const glm::vec3 middle = (a + c) * 0.5f;
      const float from = reach(middle);
      const uint32_t h = scatter(static_cast<uint32_t>(i + 3000), static_cast<uint32_t>(j + 4000));
      const bool field = (h >> 8) % 100u < (from < s.fieldReach ? 60u : 25u);
      const glm::vec4 color = field ? fields[(h >> 20) % std::size(fields)] : palette::kGrass;
      triangle(*m, a, b, c, up, color);
      triangle(*m, a, c, d, up, color);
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
