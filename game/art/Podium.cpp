#include "game/art/Podium.h"

#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {
namespace {

namespace shapes = engine::shapes;

constexpr float kStep = 1.3f;  // width and depth of a step
constexpr float kTopPlate = 0.06f;
struct Step {
  float x, height;
  glm::vec4 plate, numeral;
};
constexpr glm::vec4 kBronzeDeep{0.66f, 0.38f, 0.2f, 1.0f};
constexpr Step kSteps[] = {{0, 1.2f, palette::kGold, palette::kGoldDeep},
                           {-kStep, 0.85f, palette::kSilver, palette::kSilverDeep},
                           {kStep, 0.55f, palette::kBronze, kBronzeDeep}};
constexpr glm::vec3 kFourth{2.75f, 0.08f, -0.3f};

// The strokes of a number on a step's front, as on a display: a, b, c, d, e, f, g clockwise from the
// top with g across the middle, on a cell 0.26 wide and 0.38 high centred on `centre`.
void numeral(engine::MeshBuilder& b, int n, glm::vec3 centre, glm::vec4 color) {
  const float w = 0.26f, h = 0.38f, t = 0.075f, d = 0.05f;
  const glm::vec3 across{w, t, d}, down{t, h * 0.5f + t * 0.5f, d};
  auto stroke = [&](glm::vec3 offset, glm::vec3 size) { b.add(shapes::box(size), at(centre + offset), color); };
  if (n == 1) {
    // A single upright with a small flag, centred: the display form of 1 would sit off to one side.
    stroke({0.02f, 0, 0}, {t, h + t, d});
    b.add(shapes::box({t, 0.13f, d}), at(centre + glm::vec3(-0.05f, h * 0.5f - 0.04f, 0), {0, 0, -50}), color);
    return;
  }
  const float x = (w - t) * 0.5f, y = (h)*0.5f;
  stroke({0, y, 0}, across);                      // a
  stroke({x, y * 0.5f, 0}, down);                 // b
  stroke({0, 0, 0}, across);                      // g
  stroke({0, -y, 0}, across);                     // d
  stroke({n == 2 ? -x : x, -y * 0.5f, 0}, down);  // e for 2, c for 3
}

}  // namespace

std::shared_ptr<engine::Mesh> podium() {
  engine::MeshBuilder b;
  for (int i = 0; i < 3; ++i) {
    const Step& s = kSteps[i];
    const float body = s.height - kTopPlate;
    b.add(shapes::box({kStep, body, kStep}), at({s.x, body * 0.5f, 0}), palette::kWhite);
    b.add(shapes::box({kStep + 0.06f, kTopPlate, kStep + 0.06f}), at({s.x, s.height - kTopPlate * 0.5f, 0}), s.plate);
    numeral(b, i + 1, {s.x, body * 0.5f, -kStep * 0.5f - 0.025f}, s.numeral);
  }
  b.add(shapes::cylinder(0.55f, kFourth.y, 10), at({kFourth.x, kFourth.y * 0.5f, kFourth.z}), palette::kPaleGrey);
  return std::make_shared<engine::Mesh>(b.build());
}

glm::vec3 podiumSpot(int j) {
  if (j >= 0 && j < 3) return {kSteps[j].x, kSteps[j].height, 0};
  return {kFourth.x, kFourth.y, kFourth.z};
}

}  // namespace atlas::art
