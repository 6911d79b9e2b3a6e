/*
 * Builds a runway of any given length from two stacked slabs, with the markings laid on top as
 * flat planes along z.
 */
#include "engine/render/MeshBuilder.h"
#include "game/art/Airport.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> runway(float length) {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  // Markings float 0.004 above the asphalt, because planes at exactly its height would flicker
  // against it.
  const float width = 4.0f, top = 0.06f, paint = top + 0.004f, half = length * 0.5f;
  b.add(shapes::box({width + 1.6f, 0.04f, length + 2.0f}), at({0, 0.02f, 0}), palette::kGrassDark);
  b.add(shapes::box({width, 0.06f, length}), at({0, 0.03f, 0}), palette::kAsphalt);
  // Centre dashes, clear of the threshold bars.
  const float dash = 1.2f, gap = 1.0f;
  // Length 20 gives half = 10, so dashes start at -7, -4.8 and so on up to 4; below 7.2 none fits.
  for (float z = -half + 3.0f; z + dash <= half - 3.0f; z += dash + gap)
    b.add(shapes::plane({0.16f, dash}), at({0, paint, z + dash * 0.5f}), palette::kWhite);
  for (float side : {-1.0f, 1.0f})
    b.add(shapes::plane({0.1f, length - 0.6f}), at({side * (width * 0.5f - 0.22f), paint, 0}), palette::kWhite);
  // Threshold bars across both ends.
  for (float end : {-1.0f, 1.0f})
    for (int i = 0; i < 6; ++i) {
      // The extra 0.2 opens a gap in the middle: bars 2 and 3 sit at x = -0.475 and 0.475.
      const float x = (static_cast<float>(i) - 2.5f) * 0.55f + (i < 3 ? -0.2f : 0.2f);
      b.add(shapes::plane({0.3f, 1.6f}), at({x, paint, end * (half - 1.3f)}), palette::kWhite);
    }
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
