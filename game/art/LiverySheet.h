#pragma once
#include "game/art/SheetCells.h"

namespace atlas::art::livery {

// "Textures/Liveries": one paint scheme per cell (see SheetCells.h). Each cell holds two painted
// areas, in the cell's own coordinates: the scheme's pattern, which the wings and the tail wear, and
// its trim colour, which the fuselage stripe and the engine cowling wear. The texture generator paints
// exactly these areas, so models and picture cannot drift apart.
inline constexpr UvRect kPattern{{0.06f, 0.40f}, {0.94f, 0.94f}};
inline constexpr UvRect kTrim{{0.06f, 0.06f}, {0.94f, 0.32f}};

inline constexpr const char* kPicture = "Textures/Liveries";

}  // namespace atlas::art::livery
