/*
 * Puts two houses of different widths into one mesh, sizing walls, roof, door and windows as
 * shares of each house's width. The chimney alone has fixed coordinates, so it must be moved by
 * hand whenever the larger house changes.
 */
#include "engine/render/MeshBuilder.h"
#include "game/art/Buildings.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

namespace shapes = engine::shapes;

// Doors and windows are flat quads a hair in front of a wall; this turn makes one face the front.
const glm::vec3 kFront{-90, 0, 0};

void house(engine::MeshBuilder& b, glm::vec3 base, float width, glm::vec4 wall, glm::vec4 roof) {
  const float height = width * 0.8f, depth = width * 1.05f;
  b.add(shapes::box({width, height, depth}), at(base + glm::vec3(0, height * 0.5f, 0)), wall);
  // The eaves reach past the half width of 0.5: a house 0.62 wide has walls at 0.31 and eaves at
  // about 0.384.
  const float eave = width * 0.62f;
  b.add(prism({{-eave, 0}, {eave, 0}, {0, width * 0.55f}}, depth * 1.1f, roof), at(base + glm::vec3(0, height, 0)));
  const float front = base.z - depth * 0.5f - 0.005f;
  b.add(shapes::plane({width * 0.24f, height * 0.5f}),
        at({base.x - width * 0.18f, base.y + height * 0.25f, front}, kFront), palette::kDoor);
  b.add(shapes::plane({width * 0.22f, width * 0.22f}),
        at({base.x + width * 0.2f, base.y + height * 0.55f, front}, kFront), palette::kWindow);
  for (float side : {-1.0f, 1.0f})
    b.add(shapes::plane({width * 0.22f, depth * 0.3f}),
          at({base.x + side * (width * 0.5f + 0.005f), base.y + height * 0.55f, base.z}, {0, 0, -side * 90.0f}),
          palette::kWindow);
}

}  // namespace

std::shared_ptr<engine::Mesh> houses() {
  engine::MeshBuilder b;
  house(b, {-0.16f, 0, 0.1f}, 0.62f, palette::kWallPeach, palette::kRoofRed);
  house(b, {0.34f, 0, -0.22f}, 0.42f, palette::kWallMint, palette::kRoofBlue);
  // At this x the larger house's roof is about 0.71 high; the chimney spans 0.57 to 0.87, so its
  // foot is buried in the slope.
  b.add(shapes::box({0.1f, 0.3f, 0.1f}), at({-0.3f, 0.72f, 0.25f}), palette::kCharcoal);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
