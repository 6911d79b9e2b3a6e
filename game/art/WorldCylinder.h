#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

// The turning world of the race: a long cylinder about the x axis, centred on the origin. A road runs
// round its middle (x = 0) with a dashed centre line; grass in patches of two greens on both sides,
// then a beach and water towards the ends, which are closed with earth.
struct WorldShape {
  float radius = 30.0f;
  float length = 60.0f;
  float roadWidth = 2.4f;
  int segments = 64;  // facets round the cylinder
};

std::shared_ptr<engine::Mesh> world(const WorldShape& shape = {});

}  // namespace atlas::art
