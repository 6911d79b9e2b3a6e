#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

enum class Metal { Gold, Silver };

// The cup for a first (gold) or second (silver) place: a two-handled cup on a stem, on a wooden base
// with a name plate on its front (-z); about 1.1 high, standing on y = 0, in vertex colours.
std::shared_ptr<engine::Mesh> trophy(Metal metal);

}  // namespace atlas::art
