#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/art/Buildings.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> dome() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  // Turned by half a facet so that a flat face of the drum looks to the front.
  const glm::mat4 faceFront = at({0, 0, 0}, {0, 22.5f, 0});
  const float radius = 0.46f;
  b.add(lathe({{radius, 0.0f}, {radius, 0.5f}, {0.42f, 0.5f}}, 8, palette::kCream), faceFront);
  b.add(lathe({{0.42f, 0.5f}, {0.37f, 0.74f}, {0.22f, 0.9f}, {0.0f, 0.96f}}, 8, palette::kDomeTeal), faceFront);
  b.add(shapes::cone(0.05f, 0.3f, 5), at({0, 1.09f, 0}), palette::kGold);
  // The door on the front face, a window on each face beside it.
  const float face = radius * 0.924f + 0.005f;  // cos(22.5 degrees): the flat face's distance
  b.add(shapes::plane({0.18f, 0.3f}), at({0, 0.15f, -face}, {-90, 0, 0}), palette::kDoor);
  for (float side : {-1.0f, 1.0f}) {
    const float turn = side * -45.0f, a = glm::radians(turn);
    b.add(shapes::plane({0.1f, 0.16f}), at({-std::sin(a) * face, 0.3f, -std::cos(a) * face}, {-90, turn, 0}),
          palette::kWindow);
  }
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
