/*
 * Builds a tree from a tapered trunk and two faceted balls merged into one mesh.
 */
#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"
#include "game/art/Trees.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> roundTree() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  // No caps are needed: the foot stands on the ground and the top, at 0.62, ends inside the crown.
  b.add(lathe({{0.11f, 0.0f}, {0.08f, 0.62f}}, 5, palette::kBark, false));
  b.add(shapes::sphere(0.5f, 7, 4), at({0, 0.98f, 0}, {0, 0, 8}, {1.0f, 0.92f, 1.0f}), palette::kLeaf);
  b.add(shapes::sphere(0.26f, 5, 3), at({0.3f, 0.72f, -0.18f}, {20, 30, 0}), palette::kLeafDark);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
