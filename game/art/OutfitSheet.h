#pragma once
#include "game/art/SheetCells.h"

namespace atlas::art::outfit {

// "Textures/Outfits": one outfit per cell (see SheetCells.h), in two areas of the cell's own
// coordinates: the top (shirt, sleeves), whose pattern runs across the figure's chest, and the
// trousers. The texture generator paints exactly these areas.
inline constexpr UvRect kTop{{0.06f, 0.44f}, {0.94f, 0.94f}};
inline constexpr UvRect kTrousers{{0.06f, 0.06f}, {0.94f, 0.36f}};

inline constexpr const char* kPicture = "Textures/Outfits";

}  // namespace atlas::art::outfit
