#include "game/art/Globe.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> globe(float radius) {
  // Made once for each size and shared by every visit of the menu.
  static float madeFor = 0.0f;
  static std::shared_ptr<engine::Mesh> made;
  if (made && madeFor == radius) return made;
  engine::Mesh m = engine::shapes::sphere(radius, 64, 32, glm::vec4(1.0f));
  // The sphere's texture runs round eastwards seen from inside; a map is read from outside.
  for (engine::Vertex& v : m.vertices) v.uv.x = 1.0f - v.uv.x;
  madeFor = radius;
  made = std::make_shared<engine::Mesh>(std::move(m));
  return made;
}

std::shared_ptr<engine::Mesh> sunburst(float radius, int rays) {
  engine::Mesh m;
  const float step = glm::two_pi<float>() / static_cast<float>(rays);
  for (int i = 0; i < rays; ++i) {
    const float a = step * static_cast<float>(i);
    const float half = step * 0.28f;
    const glm::vec4 colour = i % 2 == 0 ? palette::kGold : palette::kCream;
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    m.vertices.push_back({{0.0f, 0.0f, 0.0f}, n, colour, {0.5f, 0.5f}});
    m.vertices.push_back({{std::cos(a - half) * radius, std::sin(a - half) * radius, 0.0f}, n, colour, {0, 0}});
    m.vertices.push_back({{std::cos(a + half) * radius, std::sin(a + half) * radius, 0.0f}, n, colour, {1, 0}});
    // Both faces, so the burst shows whichever way it turns.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 1});
  }
  return std::make_shared<engine::Mesh>(std::move(m));
}

}  // namespace atlas::art
