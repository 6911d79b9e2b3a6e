#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Mesh.h"
#include "game/art/Airport.h"
#include "game/art/Figures.h"
#include "game/art/PlaneModel.h"
#include "game/art/SheetCells.h"

namespace art = atlas::art;

// Texture coordinates here follow the renderer: v = 0 is the bottom row of a picture.

namespace {

art::UvRect uvBounds(const engine::Mesh& m, size_t subMesh) {
  const engine::Mesh::SubMesh s = m.subMesh(subMesh);
  art::UvRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (uint32_t i = s.first; i < s.first + s.count; ++i) {
    r.min = glm::min(r.min, m.vertices[m.indices[i]].uv);
    r.max = glm::max(r.max, m.vertices[m.indices[i]].uv);
  }
  return r;
}

// The painted sub-mesh lies in the top-left cell of a 3 x 3 sheet, and the game's offset for design c
// (0.33 per step, not quite a third) carries all of it into cell c, clear of the cell's edges.
void expectDesignsLandInTheirCells(const engine::Mesh& m, size_t subMesh) {
  const art::UvRect r = uvBounds(m, subMesh);
  constexpr float third = 1.0f / 3.0f, margin = 0.005f;
  for (int c = 0; c < art::sheet::kDesigns; ++c) {
    SCOPED_TRACE("design " + std::to_string(c));
    const glm::vec2 o = art::sheet::cellOffset(c);
    const float col = static_cast<float>(c % 3), row = static_cast<float>(c / 3);  // row from the top
    EXPECT_GE(r.min.x + o.x, col * third + margin);
    EXPECT_LE(r.max.x + o.x, (col + 1) * third - margin);
    EXPECT_GE(r.min.y + o.y, 1.0f - (row + 1) * third + margin);
    EXPECT_LE(r.max.y + o.y, 1.0f - row * third - margin);
  }
  // Design 0 is the top-left cell itself.
  EXPECT_GE(r.min.y, 2.0f * third);
  EXPECT_LE(r.max.x, third);
}

void expectWhite(const engine::Mesh& m, size_t subMesh) {
  const engine::Mesh::SubMesh s = m.subMesh(subMesh);
  for (uint32_t i = s.first; i < s.first + s.count; ++i)
    ASSERT_EQ(m.vertices[m.indices[i]].color, glm::vec4(1.0f)) << "a tint would change the sheet's colours";
}

}  // namespace

TEST(SheetCoordinates, TheGameOffsetsForTheSixDesignsAreThoseOfTheRace) {
  const glm::vec2 expected[] = {{0, 0}, {0.33f, 0}, {0.66f, 0}, {0, -0.33f}, {0.33f, -0.33f}, {0.66f, -0.33f}};
  for (int c = 0; c < 6; ++c) {
    EXPECT_FLOAT_EQ(art::sheet::cellOffset(c).x, expected[c].x) << c;
    EXPECT_FLOAT_EQ(art::sheet::cellOffset(c).y, expected[c].y) << c;
  }
}

TEST(SheetCoordinates, EveryLiveryOffsetShowsItsOwnCellOnThePaintedParts) {
  const auto body = art::plane().body;
  expectDesignsLandInTheirCells(*body, 1);
  expectWhite(*body, 1);
}

TEST(SheetCoordinates, EveryOutfitOffsetShowsItsOwnCellOnTheClothes) {
  for (int i = 0; i < static_cast<int>(art::kCharacterKeys.size()); ++i) {
    SCOPED_TRACE(std::string(art::kCharacterKeys[i]));
    const auto m = art::figure(i);
    expectDesignsLandInTheirCells(*m, 1);
    expectWhite(*m, 1);
  }
}

TEST(SheetCoordinates, TheFlagClothSpansOneCellAndTheCountrysOffsetMovesItOntoThatCountrysFlag) {
  const auto pole = art::flagPole();
  const art::UvRect r = uvBounds(*pole, 1);
  EXPECT_FLOAT_EQ(r.min.x, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(r.max.x, 4.0f / 9.0f);
  EXPECT_FLOAT_EQ(r.min.y, 7.0f / 9.0f);
  EXPECT_FLOAT_EQ(r.max.y, 8.0f / 9.0f);
  expectWhite(*pole, 1);
  struct Case {
    int country, column, row;  // row counted from the top of the sheet
  };
  for (const Case c : {Case{0, 0, 0}, Case{8, 8, 0}, Case{10, 1, 1}, Case{44, 8, 4}, Case{80, 8, 8}}) {
    SCOPED_TRACE(c.country);
    const glm::vec2 offset = art::flags::cellOffset(c.country);
    const glm::vec2 lo = r.min + offset, hi = r.max + offset;
    EXPECT_NEAR(lo.x * 9.0f, static_cast<float>(c.column), 1e-4f);
    EXPECT_NEAR(hi.x * 9.0f, static_cast<float>(c.column + 1), 1e-4f);
    EXPECT_NEAR((1.0f - hi.y) * 9.0f, static_cast<float>(c.row), 1e-4f);
    EXPECT_NEAR((1.0f - lo.y) * 9.0f, static_cast<float>(c.row + 1), 1e-4f);
  }
}

TEST(SheetCoordinates, TheFlagShowsTheRightWayRoundFromTheFrontAndMirroredFromBehind) {
  // The picture's left edge (u at its smallest) is the hoist, on the pole, for both sides of the cloth.
  const auto pole = art::flagPole();
  const engine::Mesh::SubMesh s = pole->subMesh(1);
  // And the picture's top row (v at its largest) is the top of the cloth.
  float hoistX = -1e9f, flyX = 1e9f, bottomY = -1e9f, topY = 1e9f;
  for (uint32_t i = s.first; i < s.first + s.count; ++i) {
    const engine::Vertex& v = pole->vertices[pole->indices[i]];
    if (v.uv.x < 1.0f / 3.0f + 1e-6f) hoistX = std::max(hoistX, v.position.x);
    if (v.uv.x > 4.0f / 9.0f - 1e-6f) flyX = std::min(flyX, v.position.x);
    if (v.uv.y < 7.0f / 9.0f + 1e-6f) bottomY = std::max(bottomY, v.position.y);
    if (v.uv.y > 8.0f / 9.0f - 1e-6f) topY = std::min(topY, v.position.y);
  }
  EXPECT_LT(hoistX, 0.1f);
  EXPECT_GT(flyX, 1.0f);
  EXPECT_GT(topY, bottomY + 1.0f);
  float front = 0.0f, back = 0.0f;
  for (uint32_t i = s.first; i < s.first + s.count; i += 3) {
    const glm::vec3 n = pole->vertices[pole->indices[i]].normal;
    (n.z < 0.0f ? front : back) += 1.0f;
  }
  EXPECT_EQ(front, back) << "the cloth has a front (towards -z) and a back of equal size";
  EXPECT_GT(front, 0.0f);
}
