#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"
#include "game/art/Trees.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> palmTree() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  // The trunk rises straight, then leans: three ringed pieces, each a little further out.
  const glm::vec3 joints[] = {{0, 0, 0}, {0, 0.52f, 0}, {0.1f, 1.02f, 0}, {0.26f, 1.48f, 0}};
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 from = joints[i], to = joints[i + 1];
    const float lean = glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
    const float r = 0.09f - 0.015f * static_cast<float>(i);
    b.add(lathe({{r, 0.0f}, {r * 0.8f, glm::length(to - from)}}, 4, i % 2 ? palette::kPalmBark : palette::kBark, false),
          at(from, {0, 0, -lean}));
  }
  const glm::vec3 top = joints[3];
  // Five fronds: thin pointed blades (drawn flat, then laid down) drooping away from the crown.
  const engine::Mesh frond = prism({{0, 0}, {0.4f, -0.15f}, {0.85f, 0}, {0.4f, 0.15f}}, 0.04f, palette::kPalmLeaf);
  const glm::mat4 layFlat = at({0, 0, 0}, {90, 0, 0});
  for (int i = 0; i < 5; ++i) {
    const float around = 72.0f * static_cast<float>(i) + 10.0f;
    b.add(frond, at(top, {0, around, -30.0f}) * layFlat);
  }
  b.add(shapes::sphere(0.11f, 4, 3), at(top + glm::vec3(0, -0.08f, 0)), palette::kBark);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
