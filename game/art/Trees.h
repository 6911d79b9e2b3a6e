#pragma once
#include <memory>

namespace engine {
class Mesh;
}

// The trees that ride on the turning world, in vertex colours, standing on y = 0, about one unit
// across and one and a half to two high.
namespace atlas::art {

// A pine: three stacked cones on a short trunk.
std::shared_ptr<engine::Mesh> pineTree();
// A leafy tree with a round, faceted crown.
std::shared_ptr<engine::Mesh> roundTree();
// A palm: a leaning, ringed trunk with a crown of drooping fronds and coconuts.
std::shared_ptr<engine::Mesh> palmTree();

}  // namespace atlas::art
