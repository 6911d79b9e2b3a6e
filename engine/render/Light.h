#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis, with a flat ambient term that
// keeps the shaded sides readable. The first active light of the scene lights every lit material.
class Light : public ComponentT<Light> {
 public:
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  glm::vec3 ambient{0.45f, 0.47f, 0.52f};

  // The direction the light travels, in world space.
  glm::vec3 direction() const { return object().transform().forward(); }
};

}  // namespace engine
