#include "game/art/Trophy.h"

#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> trophy(Metal metal) {
  namespace shapes = engine::shapes;
  const bool gold = metal == Metal::Gold;
  const glm::vec4 shine = gold ? palette::kGold : palette::kSilver;
  const glm::vec4 deep = gold ? palette::kGoldDeep : palette::kSilverDeep;
  engine::MeshBuilder b;
  b.add(shapes::box({0.6f, 0.16f, 0.6f}), at({0, 0.08f, 0}), palette::kWood);
  b.add(shapes::box({0.46f, 0.14f, 0.46f}), at({0, 0.23f, 0}), palette::kWood);
  b.add(shapes::plane({0.3f, 0.08f}), at({0, 0.23f, -0.235f}, {-90, 0, 0}), shine);
  // Foot, stem and knot in one turn, then the bowl: outside up to the rim, inside back down.
  b.add(lathe({{0.2f, 0.3f}, {0.16f, 0.36f}, {0.06f, 0.42f}, {0.05f, 0.52f}, {0.1f, 0.56f}, {0.06f, 0.6f}}, 8, shine));
  b.add(lathe({{0.08f, 0.6f}, {0.26f, 0.7f}, {0.34f, 0.86f}, {0.37f, 1.06f}, {0.31f, 1.06f}}, 8, shine, false));
  b.add(lathe({{0.31f, 1.06f}, {0.28f, 0.88f}, {0.0f, 0.76f}}, 8, deep, false));
  // The handles: three strokes each, from under the rim out and down to the bowl's waist.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 size{0.06f, 0.16f, 0.06f};
    b.add(shapes::box(size), at({side * 0.42f, 1.0f, 0}, {0, 0, side * 70.0f}), shine);
    b.add(shapes::box(size), at({side * 0.5f, 0.9f, 0}, {0, 0, 0}), shine);
    b.add(shapes::box(size), at({side * 0.4f, 0.79f, 0}, {0, 0, side * -60.0f}), shine);
  }
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
