#pragma once
#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

// One ball of a cloud: its centre and radius.
struct Puff {
  glm::vec3 centre;
  float radius;
};

// A cloud made of `puffs`, squashed a little in height so that the heap reads as soft, the lower
// balls in a faint blue shade.
std::shared_ptr<engine::Mesh> cloudOf(std::initializer_list<Puff> puffs);

}  // namespace atlas::art
