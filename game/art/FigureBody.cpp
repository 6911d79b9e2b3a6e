/*
 * Builds the body that goes under each character's hair or hat, split over two sub-meshes. Skin,
 * face and shoes join whatever the caller has already put in the current sub-mesh, so a
 * character's vertex-coloured parts must be added before build runs; anything added afterwards
 * lands among the textured clothes. Hands and sleeves hang from one shared arm transform, which
 * keeps them together if the tilt changes.
 */
#include "game/art/FigureBody.h"

#include "engine/render/MeshBuilder.h"
#include "game/art/OutfitSheet.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

namespace shapes = engine::shapes;

constexpr float kShoulder = 0.95f;
constexpr glm::vec3 kArmTilt{0, 0, 12};  // arms held a little away from the body

// Multiplying the tilt by side mirrors the arms: -12 degrees at x = -0.27, +12 at x = 0.27.
glm::mat4 arm(float side) { return at({side * 0.27f, kShoulder - 0.03f, 0}, kArmTilt * side); }

engine::Mesh painted(engine::Mesh part, UvRect area) {
  paint(part, sheet::inTopLeftCell(area), 0, 1);
  return part;
}

}  // namespace

void FigureBody::build(engine::MeshBuilder& b, glm::vec4 skin) {
  b.add(shapes::sphere(kHeadRadius, 8, 5), at(kHead, {}, {1.0f, 0.95f, 0.95f}), skin);
  for (float side : {-1.0f, 1.0f}) {
    b.add(shapes::box({0.06f, 0.1f, 0.02f}), at({side * kEyeSpread, kEyeHeight, kFaceFront + 0.01f}),
          palette::kCharcoal);
    // The sleeve ends 0.41 below the arm's origin and the hand starts at 0.375, so no gap shows.
    b.add(shapes::sphere(0.065f, 5, 3), arm(side) * at({0, -0.44f, 0}), skin);
    b.add(shapes::box({0.15f, 0.09f, 0.25f}), at({side * 0.11f, 0.045f, -0.03f}), palette::kCharcoal);
  }
  b.add(shapes::box({0.1f, 0.03f, 0.02f}), at({0, kHead.y - 0.12f, kFaceFront + 0.025f}), palette::kRoofRed);

  b.nextSubMesh();
  const UvRect top = outfit::kTop, trousers = outfit::kTrousers;
  // Torso turned by half a facet so that a flat side faces the front, where the pattern reads.
  b.add(painted(lathe({{0.2f, 0.5f}, {0.23f, 0.72f}, {0.19f, 0.98f}}, 6, glm::vec4(1.0f)), top), at({}, {0, 30, 0}));
  for (float side : {-1.0f, 1.0f}) {
    b.add(painted(shapes::box({0.11f, 0.42f, 0.12f}), top), arm(side) * at({0, -0.2f, 0}));
    b.add(painted(shapes::box({0.15f, 0.46f, 0.16f}), trousers), at({side * 0.1f, 0.31f, 0}));
  }
  b.add(painted(shapes::box({0.38f, 0.1f, 0.24f}), trousers), at({0, 0.52f, 0}));
}

}  // namespace atlas::art
