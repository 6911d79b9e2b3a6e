#include "game/art/PlaneModel.h"

#include "engine/render/MeshBuilder.h"
#include "game/art/LiverySheet.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

using engine::Mesh;
using engine::MeshBuilder;
namespace shapes = engine::shapes;

// The fuselage runs along z: a lathe about y turned by 90 degrees about x, so its profile's height
// becomes the distance towards the nose.
const glm::mat4 kAlongZ = at({0, 0, 0}, {90, 0, 0});
constexpr float kNose = 1.25f;

Mesh wings() {
  MeshBuilder b;
  // Two halves with a little dihedral, meeting under the fuselage.
  for (float side : {-1.0f, 1.0f})
    b.add(shapes::box({1.6f, 0.1f, 0.72f}), at({side * 0.78f, -0.26f, 0.3f}, {0, 0, side * 5.0f}));
  Mesh m = b.build(false);
  paint(m, sheet::inTopLeftCell(livery::kPattern), 0, 2);
  return m;
}

Mesh tailplane() {
  Mesh m = shapes::box({1.25f, 0.07f, 0.42f});
  paint(m, sheet::inTopLeftCell(livery::kPattern), 0, 2);
  return m;
}

Mesh fin() {
  // Swept back, its root inside the tail cone.
  Mesh m = shapes::box({0.07f, 0.6f, 0.46f});
  paint(m, sheet::inTopLeftCell(livery::kPattern), 2, 1);
  return m;
}

Mesh trimRing(float radius, float from, float to) {
  Mesh m = lathe({{radius, from}, {radius, to}}, 8, glm::vec4(1.0f), false);
  paint(m, sheet::inTopLeftCell(livery::kTrim), 0, 1);
  return m;
}

Mesh cowling() {
  Mesh m = lathe({{0.41f, 0.88f}, {0.42f, 1.05f}, {0.34f, kNose}}, 8, glm::vec4(1.0f));
  paint(m, sheet::inTopLeftCell(livery::kTrim), 0, 1);
  return m;
}

void wheel(MeshBuilder& b, glm::vec3 centre, float radius, float width) {
  b.add(shapes::cylinder(radius, width, 8), at(centre, {0, 0, 90}), palette::kCharcoal);
  b.add(shapes::cylinder(radius * 0.45f, width * 1.15f, 6), at(centre, {0, 0, 90}), palette::kPaleGrey);
}

Mesh body() {
  MeshBuilder b;
  b.add(lathe({{0.1f, -1.55f}, {0.26f, -1.0f}, {0.38f, -0.35f}, {0.43f, 0.3f}, {0.41f, 0.88f}}, 8, palette::kWhite),
        kAlongZ);
  // A bubble canopy over the cockpit.
  b.add(shapes::sphere(0.3f, 8, 4), at({0, 0.3f, 0.05f}, {}, {0.95f, 0.85f, 1.6f}), palette::kGlass);
  // Main gear: struts to two fat wheels, and a small tail wheel.
  for (float side : {-1.0f, 1.0f}) {
    b.add(shapes::box({0.07f, 0.34f, 0.1f}), at({side * 0.44f, -0.46f, 0.45f}, {0, 0, side * -14.0f}), palette::kGrey);
    wheel(b, {side * 0.5f, -0.6f, 0.45f}, 0.15f, 0.13f);
  }
  b.add(shapes::box({0.05f, 0.3f, 0.06f}), at({0, -0.24f, -1.32f}), palette::kGrey);
  wheel(b, {0, -0.4f, -1.32f}, 0.07f, 0.06f);

  b.nextSubMesh();
  b.add(wings());
  b.add(tailplane(), at({0, 0.02f, -1.32f}));
  b.add(fin(), at({0, 0.3f, -1.3f}, {-18, 0, 0}));
  b.add(trimRing(0.405f, -0.55f, -0.32f), kAlongZ);
  b.add(cowling(), kAlongZ);
  return b.build();
}

Mesh propeller() {
  MeshBuilder b;
  b.add(lathe({{0.17f, 0.0f}, {0.13f, 0.14f}, {0.0f, 0.3f}}, 8, palette::kRed), kAlongZ);
  for (float turn : {0.0f, 180.0f}) {
    // A blade from the hub outwards, pitched a little, with a yellow tip.
    const glm::mat4 blade = at({0, 0, 0.08f}, {0, 0, turn});
    b.add(shapes::box({0.14f, 0.62f, 0.035f}), blade * at({0, 0.38f, 0}, {0, 20, 0}), palette::kCharcoal);
    b.add(shapes::box({0.15f, 0.1f, 0.04f}), blade * at({0, 0.72f, 0}, {0, 20, 0}), palette::kYellow);
  }
  return b.build();
}

}  // namespace

PlaneModel plane() { return {std::make_shared<Mesh>(body()), std::make_shared<Mesh>(propeller()), {0, 0, kNose}}; }

}  // namespace atlas::art
