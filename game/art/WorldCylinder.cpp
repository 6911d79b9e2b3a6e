#include "game/art/WorldCylinder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/art/Palette.h"

namespace atlas::art {
namespace {

// A triangle facing away from `inside` (a point on the axis, or beyond a cap).
void facet(engine::Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec4 color) {
  if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0.0f) std::swap(b, c);
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const glm::vec3& p : {a, b, c}) m.vertices.push_back({p, {0, 1, 0}, color, {0, 0}});
  for (uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
}

void facet(engine::Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside, glm::vec4 color) {
  facet(m, a, b, c, inside, color);
  facet(m, a, c, d, inside, color);
}

struct Band {
  float from, to;  // x
  glm::vec4 color, patch;
};

// The bands across the cylinder from one end to the other, mirrored about the road.
std::vector<Band> bands(const WorldShape& s) {
  const float half = s.length * 0.5f, road = s.roadWidth * 0.5f, verge = road + 0.35f;
  const float beach = half * 0.72f, shore = half * 0.8f;
  std::vector<Band> side;  // from the road outwards, x > 0
  side.push_back({road, verge, palette::kSand, palette::kSand});
  // Grass in a few strips so that the patches read as fields.
  const int strips = 4;
  for (int i = 0; i < strips; ++i) {
    const float f0 = static_cast<float>(i) / strips, f1 = static_cast<float>(i + 1) / strips;
    side.push_back({verge + (beach - verge) * f0, verge + (beach - verge) * f1, palette::kGrass, palette::kGrassDark});
  }
  side.push_back({beach, shore, palette::kSand, palette::kSand});
  side.push_back({shore, half, palette::kWater, palette::kWaterLight});

  std::vector<Band> all;
  for (auto it = side.rbegin(); it != side.rend(); ++it) all.push_back({-it->to, -it->from, it->color, it->patch});
  all.push_back({-road, road, palette::kAsphalt, palette::kAsphalt});
  all.insert(all.end(), side.begin(), side.end());
  return all;
}

}  // namespace

std::shared_ptr<engine::Mesh> world(const WorldShape& s) {
  auto m = std::make_shared<engine::Mesh>();
  const int n = std::max(s.segments, 8);
  auto point = [&](float x, int i, float r) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    return glm::vec3(x, r * std::cos(a), r * std::sin(a));
  };
  const std::vector<Band> all = bands(s);
  for (size_t b = 0; b < all.size(); ++b)
    for (int i = 0; i < n; ++i) {
      // A fixed scatter of patches (a small integer hash): the same world every time.
      const auto h = (static_cast<uint32_t>(i) * 2654435761u) ^ (static_cast<uint32_t>(b) * 40503u);
      const bool patch = ((h >> 7) % 5) < 2;
      const Band& band = all[b];
      facet(*m, point(band.from, i, s.radius), point(band.from, i + 1, s.radius), point(band.to, i + 1, s.radius),
            point(band.to, i, s.radius), {0.5f * (band.from + band.to), 0, 0}, patch ? band.patch : band.color);
    }
  // The dashed centre line, a hair above the road.
  const float lifted = s.radius + 0.02f;
  for (int i = 0; i < n; i += 2)
    facet(*m, point(-0.08f, i, lifted), point(-0.08f, i + 1, lifted), point(0.08f, i + 1, lifted),
          point(0.08f, i, lifted), {0, 0, 0}, palette::kWhite);
  // Earth caps at both ends, fanned from the axis.
  const float half = s.length * 0.5f;
  for (float end : {-half, half})
    for (int i = 0; i < n; ++i)
      facet(*m, point(end, i, 0.0f), point(end, i, s.radius), point(end, i + 1, s.radius),
            {end - std::copysign(1.0f, end), 0, 0}, palette::kEarth);
  m->flatten();
  return m;
}

}  // namespace atlas::art
