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
constexpr glm::vec3 kFourth{2.75f, 0.08f, 0.0f};

// A place number painted on a step's front: flat strokes a hair in front of the face, as on a display
// (a top, upper right, middle, lower left or right, bottom), on a cell kDigit wide and high centred on
// `centre`. Flat, so the outline pass draws no edge around them and nothing of them stands out of the
// step.
constexpr glm::vec2 kDigit{0.28f, 0.4f};
constexpr float kStroke = 0.085f;
void numeral(engine::MeshBuilder& b, int n, glm::vec3 centre, glm::vec4 color) {
  const float w = kDigit.x, h = kDigit.y, t = kStroke;
  // Each stroke is a flat rectangle facing -z, given by its centre and size on the face.
  auto stroke = [&](glm::vec2 middle, glm::vec2 size) {
    b.add(shapes::plane(size), at(centre + glm::vec3(middle, 0.0f), {-90, 0, 0}), color);
  };
  const float side = w * 0.5f - t * 0.5f, row = h * 0.5f - t * 0.5f;
  const glm::vec2 across{w, t}, half{t, h * 0.5f};
  if (n == 1) {
    // An upright with a short flag to its left at the top.
    stroke({side * 0.4f, 0}, {t, h});
    b.add(shapes::plane({t, h * 0.3f}), at(centre + glm::vec3(side * 0.4f - 0.07f, row - 0.045f, 0), {-90, 0, 50}),
          color);
    return;
  }
  stroke({0, row}, across);                       // top
  stroke({0, 0}, across);                         // middle
  stroke({0, -row}, across);                      // bottom
  stroke({side, h * 0.25f}, half);                // upper right
  if (n == 2) stroke({-side, -h * 0.25f}, half);  // lower left
  if (n == 3) stroke({side, -h * 0.25f}, half);   // lower right
}

}  // namespace

std::shared_ptr<engine::Mesh> podium() {
  engine::MeshBuilder b;
  for (int i = 0; i < 3; ++i) {
    const Step& s = kSteps[i];
    const float body = s.height - kTopPlate;
    b.add(shapes::box({kStep, body, kStep}), at({s.x, body * 0.5f, 0}), palette::kWhite);
    b.add(shapes::box({kStep + 0.06f, kTopPlate, kStep + 0.06f}), at({s.x, s.height - kTopPlate * 0.5f, 0}), s.plate);
    numeral(b, i + 1, {s.x, body * 0.5f, -kStep * 0.5f - 0.004f}, s.numeral);
  }
  b.add(shapes::cylinder(0.55f, kFourth.y, 10), at({kFourth.x, kFourth.y * 0.5f, kFourth.z}), palette::kPaleGrey);
  return std::make_shared<engine::Mesh>(b.build());
}

glm::vec3 podiumSpot(int j) {
  if (j >= 0 && j < 3) return {kSteps[j].x, kSteps[j].height, 0};
  return {kFourth.x, kFourth.y, kFourth.z};
}

}  // namespace atlas::art
