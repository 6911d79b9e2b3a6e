#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

// The winners' podium in vertex colours, standing on y = 0 with its front to -z: the first place's
// step in the middle, the second's to its left (-x), the third's to its right, each marked with its
// number, and a low round spot beyond the third for the fourth place.
std::shared_ptr<engine::Mesh> podium();

// Where the figure of slot `j` (0 = first place to 3 = fourth) stands: the middle of its step's top.
glm::vec3 podiumSpot(int j);

}  // namespace atlas::art
