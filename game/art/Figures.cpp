#include "game/art/Figures.h"

#include <iterator>

#include "engine/render/MeshBuilder.h"
#include "game/art/FigureBody.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

namespace shapes = engine::shapes;
using B = FigureBody;

constexpr glm::vec4 kSkinLight{1.0f, 0.84f, 0.70f, 1.0f};
constexpr glm::vec4 kSkinWarm{0.96f, 0.76f, 0.58f, 1.0f};
constexpr glm::vec4 kSkinTan{0.84f, 0.60f, 0.42f, 1.0f};
constexpr glm::vec4 kSkinDeep{0.55f, 0.37f, 0.26f, 1.0f};
constexpr glm::vec4 kGinger{0.93f, 0.47f, 0.18f, 1.0f};
constexpr glm::vec4 kBlack{0.16f, 0.14f, 0.16f, 1.0f};
constexpr glm::vec4 kBrownHair{0.36f, 0.22f, 0.14f, 1.0f};
constexpr glm::vec4 kLeather{0.55f, 0.33f, 0.18f, 1.0f};
constexpr glm::vec4 kHatTan{0.82f, 0.62f, 0.36f, 1.0f};

// A cap of hair or leather over the top and back of the head, tipped back so that its front edge
// clears the eyes (up to a `drop` of about 0.13) while the back comes down towards the neck.
void scalp(engine::MeshBuilder& b, float drop, glm::vec4 color) {
  const float r = B::kHeadRadius + 0.025f;
  b.add(lathe({{r, -drop}, {r, 0.06f}, {r * 0.72f, 0.22f}, {0.0f, r + 0.01f}}, 8, color, false),
        at(B::kHead, {32, 0, 0}));
}

void aviator(engine::MeshBuilder& b) {
  scalp(b, 0.1f, kLeather);
  for (float side : {-1.0f, 1.0f}) {
    b.add(shapes::box({0.05f, 0.2f, 0.14f}), at({side * 0.3f, B::kHead.y - 0.1f, 0.02f}), kLeather);
    // Goggles pushed up on the forehead.
    b.add(shapes::cylinder(0.065f, 0.06f, 6),
          at({side * 0.085f, B::kHead.y + 0.15f, B::kFaceFront + 0.03f}, {-70, 0, 0}), palette::kGlass);
  }
  b.add(lathe({{0.22f, 0.93f}, {0.2f, 1.02f}}, 8, palette::kWhite));
  b.add(shapes::box({0.08f, 0.22f, 0.04f}), at({0.12f, 0.86f, -0.22f}, {0, 0, 15}), palette::kWhite);
}

void ponytail(engine::MeshBuilder& b) {
  scalp(b, 0.12f, kGinger);
  b.add(shapes::box({0.36f, 0.08f, 0.08f}), at({0.02f, B::kHead.y + 0.2f, B::kFaceFront + 0.06f}, {20, 0, 8}), kGinger);
  b.add(shapes::sphere(0.05f, 5, 3), at({0, B::kHead.y + 0.27f, 0.22f}), palette::kPink);
  b.add(shapes::sphere(0.12f, 6, 4), at({0, B::kHead.y + 0.12f, 0.36f}, {-35, 0, 0}, {0.9f, 2.2f, 0.9f}), kGinger);
}

void cowboy(engine::MeshBuilder& b) {
  const float brim = B::kHead.y + 0.13f;
  b.add(shapes::cylinder(0.5f, 0.04f, 10), at({0, brim, 0}, {-6, 0, 0}), kHatTan);
  b.add(lathe({{0.25f, brim}, {0.23f, brim + 0.2f}, {0.16f, brim + 0.26f}, {0.0f, brim + 0.24f}}, 8, kHatTan, false),
        at({0, 0, 0}, {-6, 0, 0}));
  b.add(lathe({{0.255f, brim + 0.02f}, {0.245f, brim + 0.07f}}, 8, palette::kRed, false), at({0, 0, 0}, {-6, 0, 0}));
  scalp(b, 0.1f, kBrownHair);
}

void scholar(engine::MeshBuilder& b) {
  // A big round crown of curls around the top and back.
  const glm::vec3 curls[] = {{0, 0.17f, 0.06f}, {-0.19f, 0.1f, 0.06f}, {0.19f, 0.1f, 0.06f}, {0, 0.06f, 0.2f}};
  for (const glm::vec3& c : curls) b.add(shapes::sphere(0.21f, 6, 4), at(B::kHead + c), kBlack);
  // Round glasses over the eyes, with a bridge.
  for (float side : {-1.0f, 1.0f})
    b.add(lathe({{0.09f, 0.0f}, {0.09f, 0.04f}, {0.06f, 0.04f}, {0.06f, 0.0f}}, 6, palette::kYellow, false),
          at({side * (B::kEyeSpread + 0.01f), B::kEyeHeight, B::kFaceFront + 0.01f}, {-90, 0, 0}));
  b.add(shapes::box({0.06f, 0.025f, 0.025f}), at({0, B::kEyeHeight + 0.03f, B::kFaceFront - 0.02f}), palette::kYellow);
}

void sporty(engine::MeshBuilder& b) {
  scalp(b, 0.08f, kBrownHair);
  // The cap sits high and tipped up at the front, its peak over the eyes.
  const glm::vec3 crown = B::kHead + glm::vec3(0, 0.09f, 0.02f);
  b.add(lathe({{0.31f, 0.0f}, {0.3f, 0.08f}, {0.2f, 0.2f}, {0.0f, 0.25f}}, 8, palette::kBlue, false),
        at(crown, {12, 0, 0}));
  b.add(shapes::box({0.36f, 0.03f, 0.24f}), at(crown + glm::vec3(0, 0.02f, -0.36f), {-8, 0, 0}), palette::kBlue);
  b.add(shapes::sphere(0.04f, 5, 3), at(crown + glm::vec3(0, 0.26f, 0.04f)), palette::kWhite);
}

void buns(engine::MeshBuilder& b) {
  scalp(b, 0.12f, kBlack);
  for (float side : {-1.0f, 1.0f}) {
    b.add(shapes::sphere(0.12f, 6, 4), at(B::kHead + glm::vec3(side * 0.17f, 0.26f, 0.04f)), kBlack);
    b.add(shapes::box({0.1f, 0.04f, 0.1f}), at(B::kHead + glm::vec3(side * 0.17f, 0.16f, 0.04f), {0, 0, side * -30.0f}),
          palette::kPink);
  }
}

struct Look {
  glm::vec4 skin;
  float height;  // scale of the whole figure
  void (*parts)(engine::MeshBuilder&);
};

constexpr Look kLooks[] = {
    {kSkinLight, 1.0f, aviator}, {kSkinWarm, 0.96f, ponytail}, {kSkinTan, 1.04f, cowboy},
    {kSkinDeep, 1.02f, scholar}, {kSkinLight, 0.98f, sporty},  {kSkinWarm, 0.94f, buns},
};

}  // namespace

std::shared_ptr<engine::Mesh> figure(int index) {
  const Look& look = kLooks[index >= 0 && index < static_cast<int>(std::size(kLooks)) ? index : 0];
  engine::MeshBuilder b;
  look.parts(b);
  // The body adds its skin to the character's sub-mesh and its clothes to the next.
  FigureBody::build(b, look.skin);
  engine::Mesh m = b.build();
  for (engine::Vertex& v : m.vertices) v.position *= look.height;  // uniform, so the normals hold
  return std::make_shared<engine::Mesh>(std::move(m));
}

}  // namespace atlas::art
