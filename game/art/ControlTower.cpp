#include "engine/render/MeshBuilder.h"
#include "game/art/Airport.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> controlTower() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  b.add(shapes::box({1.4f, 0.5f, 1.1f}), at({0, 0.25f, 0}), palette::kCream);
  b.add(shapes::plane({0.3f, 0.4f}), at({0, 0.2f, -0.555f}, {-90, 0, 0}), palette::kDoor);
  b.add(lathe({{0.32f, 0.5f}, {0.26f, 2.4f}}, 8, palette::kWhite, false));
  // The cab: a deck flaring out, slanted glass all round, a flat red roof; turned by half a facet so
  // that a pane faces the front.
  const glm::mat4 paneFront = at({0, 0, 0}, {0, 22.5f, 0});
  b.add(lathe({{0.3f, 2.35f}, {0.68f, 2.52f}}, 8, palette::kWhite, false), paneFront);
  b.add(lathe({{0.68f, 2.52f}, {0.76f, 2.98f}}, 8, palette::kGlass, false), paneFront);
  b.add(shapes::cylinder(0.82f, 0.1f, 8), at({0, 3.03f, 0}, {0, 22.5f, 0}), palette::kRoofRed);
  for (int i = 0; i < 3; ++i)
    b.add(shapes::cylinder(0.035f, 0.18f, 4), at({0.2f, 3.17f + 0.18f * static_cast<float>(i), 0.1f}),
          i % 2 ? palette::kWhite : palette::kRed);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
