#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/DeviceConventions.h"

namespace engine {

// A perspective view from its object's position along its forward (+z) axis, drawn over the whole
// screen. Cameras draw in the order of `depth`, lowest first; each one clears the depth, and clears the
// colour with its background when clearColor is set.
class Camera : public ComponentT<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec4 backgroundColor{0.53f, 0.81f, 0.98f, 1.0f};
  bool clearColor = true;
  float depth = 0.0f;

  // Width over height of the screen.
  float aspect() const;
  glm::mat4 projectionMatrix() const;
  // World space to the camera's space, which looks down its -z axis.
  glm::mat4 worldToCameraMatrix() const;
  // A world point in screen pixels from the bottom-left corner; z is its distance in front of the camera.
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  // The world point under screen pixel (x, y) at distance z in front of the camera.
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;

  // `projection` converted to a device's clip space; renderIntoTexture when the camera draws into an
  // image rather than straight onto the screen.
  static glm::mat4 deviceProjection(const glm::mat4& projection, bool renderIntoTexture, DeviceConventions device);
};

}  // namespace engine
