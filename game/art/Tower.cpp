/*
 * Builds an office tower from a box, a roof slab and flat window bands, then sets a small block
 * and a mast on the roof.
 */
#include "engine/render/MeshBuilder.h"
#include "game/art/Buildings.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> tower() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  const float w = 0.72f, h = 2.2f;
  b.add(shapes::box({w, h, w}), at({0, h * 0.5f, 0}), palette::kWallSky);
  b.add(shapes::box({w + 0.08f, 0.1f, w + 0.08f}), at({0, h + 0.05f, 0}), palette::kPaleGrey);
  // One band of windows per floor on every side.
  const int floors = 5;
  for (int f = 0; f < floors; ++f) {
    // Spreads the floors evenly from 0.45 to 2.05 in steps of 0.4, so the top band ends at 2.13,
    // under the roof at 2.2.
    const float y = 0.45f + static_cast<float>(f) * (h - 0.6f) / (floors - 1);
    const float o = w * 0.5f + 0.005f;
    b.add(shapes::plane({w * 0.8f, 0.16f}), at({0, y, -o}, {-90, 0, 0}), palette::kGlass);
    b.add(shapes::plane({w * 0.8f, 0.16f}), at({0, y, o}, {90, 0, 0}), palette::kGlass);
    // These sides turn about z, which stands the plane's x size upright, so the two sizes swap
    // compared with the front and back.
    b.add(shapes::plane({0.16f, w * 0.8f}), at({-o, y, 0}, {0, 0, 90}), palette::kGlass);
    b.add(shapes::plane({0.16f, w * 0.8f}), at({o, y, 0}, {0, 0, -90}), palette::kGlass);
  }
  b.add(shapes::box({0.24f, 0.2f, 0.24f}), at({0.12f, h + 0.2f, 0.1f}), palette::kWhite);
  b.add(shapes::cylinder(0.025f, 0.5f, 4), at({-0.18f, h + 0.35f, -0.1f}), palette::kGrey);
  // The lamp starts at 2.785, slightly below the mast's top at 2.8, so no gap shows.
  b.add(shapes::box({0.07f, 0.07f, 0.07f}), at({-0.18f, h + 0.62f, -0.1f}), palette::kRed);
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
