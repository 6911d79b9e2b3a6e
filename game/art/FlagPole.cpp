#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/art/Airport.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

constexpr float kTop = 3.2f;
constexpr float kClothWidth = 1.6f, kClothHeight = 1.2f;
constexpr int kFolds = 4;

// The cloth in folds: columns of quads that lean in and out along z, so the flat shading reads as a
// wave. The front faces -z; the back is the same strip wound the other way, so it shows the flag in
// mirror image as a real one does.
engine::Mesh cloth() {
  engine::Mesh m;
  const float x0 = 0.05f, y0 = kTop - 0.08f - kClothHeight;
  for (int back = 0; back < 2; ++back) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= kFolds; ++i) {
      const float f = static_cast<float>(i) / kFolds;
      const float z = (i % 2 ? 0.12f : -0.04f) * f;  // the wave grows towards the free end
      const float u = flags::kCloth.min.x + (flags::kCloth.max.x - flags::kCloth.min.x) * f;
      const glm::vec3 n(0, 0, back ? 1.0f : -1.0f);
      m.vertices.push_back({{x0 + kClothWidth * f, y0, z}, n, glm::vec4(1.0f), {u, flags::kCloth.min.y}});
      m.vertices.push_back(
          {{x0 + kClothWidth * f, y0 + kClothHeight, z}, n, glm::vec4(1.0f), {u, flags::kCloth.max.y}});
    }
    for (uint32_t i = 0; i < kFolds; ++i) {
      const uint32_t lo0 = base + 2 * i, hi0 = lo0 + 1, lo1 = lo0 + 2, hi1 = lo0 + 3;
      if (back) {
        m.indices.insert(m.indices.end(), {lo0, lo1, hi1, lo0, hi1, hi0});
      } else {
        m.indices.insert(m.indices.end(), {lo0, hi1, lo1, lo0, hi0, hi1});
      }
    }
  }
  return m;
}

}  // namespace

std::shared_ptr<engine::Mesh> flagPole() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  b.add(lathe({{0.34f, 0.0f}, {0.34f, 0.16f}, {0.2f, 0.24f}}, 6, palette::kPaleGrey));
  b.add(lathe({{0.045f, 0.2f}, {0.035f, kTop}}, 6, palette::kWhite, false));
  b.add(shapes::sphere(0.08f, 6, 3), at({0, kTop + 0.04f, 0}), palette::kGold);
  b.nextSubMesh();
  b.add(cloth());
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
