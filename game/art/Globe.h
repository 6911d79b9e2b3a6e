#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

// The menu's globe: a smooth sphere of `radius` about the y axis (north up), in white so that the world
// map (an equirectangular picture, longitude -180 at its left edge) shows unchanged. Seen from -z the
// prime meridian faces the viewer, with the east to its right. The same radius gives the same mesh.
std::shared_ptr<engine::Mesh> globe(float radius);

// A flat ring of rays in the x-y plane facing -z, alternating gold and pale: the burst behind a trophy.
std::shared_ptr<engine::Mesh> sunburst(float radius, int rays);

}  // namespace atlas::art
