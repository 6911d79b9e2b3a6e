#pragma once
#include <glm/glm.hpp>

namespace atlas::art {

// A rectangle of texture coordinates. The renderer uploads pictures so that v = 0 is the bottom row of
// the picture and v = 1 its top row; every rectangle here is in that convention.
struct UvRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{1.0f};
};

// The livery and outfit sheets: 3 x 3 cells, of which the top two rows hold six designs (cell c at
// column c mod 3, row c / 3 from the top) and the bottom row stays unused. Models put their textured
// parts in the top-left cell; the game shows cell c by setting the "_MainTex" offset to cellOffset(c).
namespace sheet {

inline constexpr int kColumns = 3;
inline constexpr int kRows = 3;
inline constexpr int kDesigns = 6;

// A step of 0.33 rather than a third: the painted areas sit inside each cell with margins wide enough
// that the shortfall (up to 0.0067 at the far column) never crosses a cell's edge.
constexpr glm::vec2 cellOffset(int c) {
  return {0.33f * static_cast<float>(c % kColumns), -0.33f * static_cast<float>(c / kColumns)};
}

// A rectangle given in a cell's own coordinates (0 to 1 both ways, v up), placed in the top-left cell.
constexpr UvRect inTopLeftCell(UvRect local) {
  constexpr float w = 1.0f / kColumns, h = 1.0f / kRows;
  return {{local.min.x * w, 1.0f - h + local.min.y * h}, {local.max.x * w, 1.0f - h + local.max.y * h}};
}

}  // namespace sheet
}  // namespace atlas::art
