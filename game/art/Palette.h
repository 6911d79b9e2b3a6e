/*
 * Holds the shared colours as compile-time RGBA constants, each channel between 0 and 1 and alpha
 * at 1 throughout. The model builders pass them on as vertex colours, so changing a value here
 * recolours every model that names it. `inline` lets many source files include the header and
 * still share one object per constant. Several colours come in light and dark pairs that are used
 * side by side, so adjust both together.
 */
#pragma once
#include <glm/glm.hpp>

// The colours of the game's world: bright, a little warm, never pure black (the outline pass draws
// the dark edges). Models pick from here so that the scenery reads as one place.
namespace atlas::art::palette {

inline constexpr glm::vec4 kWhite{0.97f, 0.96f, 0.92f, 1.0f};
inline constexpr glm::vec4 kCream{0.99f, 0.93f, 0.80f, 1.0f};
inline constexpr glm::vec4 kPaleGrey{0.80f, 0.82f, 0.85f, 1.0f};
inline constexpr glm::vec4 kGrey{0.55f, 0.58f, 0.62f, 1.0f};
// The darkest colour here, used for the plane's wheels and propeller blades; at 0.22 to 0.28 per
// channel it still stays clear of black.
inline constexpr glm::vec4 kCharcoal{0.22f, 0.24f, 0.28f, 1.0f};
inline constexpr glm::vec4 kAsphalt{0.33f, 0.35f, 0.39f, 1.0f};

inline constexpr glm::vec4 kGrass{0.49f, 0.79f, 0.36f, 1.0f};
// The world's fields are facets of this scattered among kGrass, so the patches show only while the
// two differ.
inline constexpr glm::vec4 kGrassDark{0.40f, 0.70f, 0.31f, 1.0f};
inline constexpr glm::vec4 kLeaf{0.30f, 0.68f, 0.33f, 1.0f};
inline constexpr glm::vec4 kLeafDark{0.18f, 0.52f, 0.32f, 1.0f};
inline constexpr glm::vec4 kPalmLeaf{0.42f, 0.76f, 0.25f, 1.0f};
inline constexpr glm::vec4 kBark{0.55f, 0.37f, 0.24f, 1.0f};
// The palm's trunk alternates this with kBark; the rings come from that contrast alone.
inline constexpr glm::vec4 kPalmBark{0.72f, 0.56f, 0.36f, 1.0f};
inline constexpr glm::vec4 kSand{0.96f, 0.86f, 0.58f, 1.0f};
inline constexpr glm::vec4 kEarth{0.62f, 0.44f, 0.30f, 1.0f};
inline constexpr glm::vec4 kWater{0.30f, 0.64f, 0.93f, 1.0f};
inline constexpr glm::vec4 kWaterLight{0.45f, 0.75f, 0.97f, 1.0f};
inline constexpr glm::vec4 kCloud{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kCloudShade{0.90f, 0.94f, 0.99f, 1.0f};

inline constexpr glm::vec4 kGlass{0.42f, 0.70f, 0.95f, 1.0f};
inline constexpr glm::vec4 kWindow{0.98f, 0.88f, 0.45f, 1.0f};
inline constexpr glm::vec4 kRoofRed{0.90f, 0.36f, 0.30f, 1.0f};
inline constexpr glm::vec4 kRoofBlue{0.33f, 0.50f, 0.85f, 1.0f};
inline constexpr glm::vec4 kWallPeach{1.0f, 0.80f, 0.62f, 1.0f};
inline constexpr glm::vec4 kWallMint{0.70f, 0.90f, 0.80f, 1.0f};
inline constexpr glm::vec4 kWallSky{0.72f, 0.84f, 0.97f, 1.0f};
inline constexpr glm::vec4 kDoor{0.58f, 0.38f, 0.26f, 1.0f};
inline constexpr glm::vec4 kDomeTeal{0.25f, 0.72f, 0.72f, 1.0f};

inline constexpr glm::vec4 kRed{0.92f, 0.27f, 0.25f, 1.0f};
inline constexpr glm::vec4 kOrange{0.98f, 0.58f, 0.20f, 1.0f};
inline constexpr glm::vec4 kYellow{0.99f, 0.83f, 0.22f, 1.0f};
inline constexpr glm::vec4 kGreen{0.28f, 0.74f, 0.42f, 1.0f};
inline constexpr glm::vec4 kBlue{0.25f, 0.52f, 0.92f, 1.0f};
inline constexpr glm::vec4 kPurple{0.58f, 0.40f, 0.86f, 1.0f};
inline constexpr glm::vec4 kPink{0.98f, 0.55f, 0.70f, 1.0f};

inline constexpr glm::vec4 kGold{1.0f, 0.78f, 0.20f, 1.0f};
// Colours the podium's number and the inside of the trophy's bowl, so it has to stay darker than
// kGold to be seen against it.
inline constexpr glm::vec4 kGoldDeep{0.88f, 0.60f, 0.12f, 1.0f};
inline constexpr glm::vec4 kSilver{0.82f, 0.85f, 0.90f, 1.0f};
inline constexpr glm::vec4 kSilverDeep{0.62f, 0.66f, 0.73f, 1.0f};
inline constexpr glm::vec4 kBronze{0.85f, 0.55f, 0.32f, 1.0f};
inline constexpr glm::vec4 kWood{0.45f, 0.30f, 0.22f, 1.0f};

}  // namespace atlas::art::palette
