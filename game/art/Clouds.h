#pragma once
#include <memory>

namespace engine {
class Mesh;
}

// Clouds that drift over the turning world: clusters of faceted white spheres, centred on x = z = 0
// with their undersides just above y = 0.
namespace atlas::art {

// A tall, round heap, about 2.4 across.
std::shared_ptr<engine::Mesh> puffyCloud();
// A long, low streak, about 3.4 across.
std::shared_ptr<engine::Mesh> longCloud();

}  // namespace atlas::art
