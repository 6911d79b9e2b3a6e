#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"
#include "game/art/Trees.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> pineTree() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  b.add(lathe({{0.09f, 0.0f}, {0.07f, 0.45f}}, 5, palette::kBark, false));
  // Tiers shrinking upwards, each turned a little so their facets do not line up.
  const float radii[] = {0.52f, 0.4f, 0.27f};
  for (int i = 0; i < 3; ++i)
    b.add(shapes::cone(radii[i], 0.7f - 0.1f * static_cast<float>(i), 7),
          at({0, 0.7f + 0.38f * static_cast<float>(i), 0}, {0, 17.0f * static_cast<float>(i), 0}),
          i % 2 ? palette::kLeaf : palette::kLeafDark);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
