#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

// The land around the airport and the podium, so that they stand on the ground under a horizon rather
// than in the sky: a wide, round patchwork of grass and fields a little below y = 0 (kGroundLevel),
// centred on the origin, more fields near the middle, and a ring of low, hazy hills at its rim that
// draws the horizon. What stands on y = 0 (a runway, a podium) stands on it. In vertex colours.
struct LandscapeShape {
  float radius = 240.0f;      // of the grass; the hills stand on its outer part
  float fieldReach = 140.0f;  // most fields lie within this distance of the middle
  float hillHeight = 16.0f;   // the tallest hill
  int segments = 40;          // round the disc (and hills round the ring)
};

// Where the ground lies: a little under y = 0, so that nothing standing on y = 0 ever shares a depth
// with it.
inline constexpr float kGroundLevel = -0.06f;

std::shared_ptr<engine::Mesh> landscape(const LandscapeShape& shape = {});

// A round paved square, `radius` across half and a little raised, for the podium to stand on.
std::shared_ptr<engine::Mesh> plaza(float radius);

}  // namespace atlas::art
