#pragma once
#include <glm/glm.hpp>

namespace engine {
class MeshBuilder;
}

namespace atlas::art {

// The body that every character shares, in proportions a little like a toy: a big head on a short
// body. Its measures, for the characters' own parts.
struct FigureBody {
  static constexpr glm::vec3 kHead{0.0f, 1.2f, 0.0f};  // centre of the head
  static constexpr float kHeadRadius = 0.29f;
  static constexpr float kEyeHeight = kHead.y - 0.02f;
  static constexpr float kEyeSpread = 0.1f;
  static constexpr float kFaceFront = kHead.z - kHeadRadius;  // the front of the face, on -z

  // Adds the skin, face and shoes to the current sub-mesh of `b`, then starts the next one and adds
  // the clothes, painted from the outfit sheet.
  static void build(engine::MeshBuilder& b, glm::vec4 skin);
};

}  // namespace atlas::art
