#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "game/art/SheetCells.h"

namespace engine {
class Mesh;
}

// Where the race ends: the landing strip, its tower, and the pole that flies the country's flag.
namespace atlas::art {

// A runway along z, `length` long and 4 wide, its surface at y = 0.06 and its middle on the origin:
// asphalt with a dashed centre line, edge lines and threshold bars at both ends, on a grass verge.
std::shared_ptr<engine::Mesh> runway(float length = 30.0f);

// A small control tower, about 3.6 high: a round shaft under a glass cab with a red-and-white mast.
std::shared_ptr<engine::Mesh> controlTower();

// The flag sheet "Textures/FlagSheet": 9 x 9 flags, country k at column k mod 9, row k / 9 from the top.
namespace flags {
inline constexpr int kColumns = 9;
inline constexpr int kRows = 9;
inline constexpr const char* kPicture = "Textures/FlagSheet";
// The flag cloth's texture coordinates: the cell at column 3, row 1.
inline constexpr UvRect kCloth{{3.0f / kColumns, 7.0f / kRows}, {4.0f / kColumns, 8.0f / kRows}};
// The "_MainTex" offset that moves the cloth's cell onto country k's (k from 0 to 80).
constexpr glm::vec2 cellOffset(int k) {
  return {static_cast<float>(k % kColumns) / 9.0f - 0.33333334f, 0.11111111f - static_cast<float>(k / kColumns) / 9.0f};
}
}  // namespace flags

// A flag pole about 3.2 high on a small plinth, the cloth (4:3, like the sheet's cells) flying towards
// +x and facing -z. Sub-mesh 0: pole and plinth in vertex colours. Sub-mesh 1: the cloth, both sides,
// textured from the flag sheet with the coordinates of flags::kCloth: the materials come from
// paintedMaterials(resources, flags::kPicture).
std::shared_ptr<engine::Mesh> flagPole();

}  // namespace atlas::art
