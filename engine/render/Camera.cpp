#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace engine {

float Camera::aspect() const {
  const glm::vec2 s(engine().screenSize());
  return s.y > 0.0f ? s.x / s.y : 1.0f;
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = object().transform();
  // Scale plays no part in a view; the flip of z turns "forward is +z" into "looks down -z".
  // The inverse of a turn and a move is the opposite turn after the opposite move.
  const glm::mat4 worldToCamera =
      glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  const glm::vec2 size(engine().screenSize());
  const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
  return {(ndc * 0.5f + 0.5f) * size, -view.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 size(engine().screenSize());
  const glm::vec2 ndc = glm::vec2(screen) / glm::max(size, glm::vec2(1.0f)) * 2.0f - 1.0f;
  const float halfHeight = glm::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
  const glm::vec4 view(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, -screen.z, 1.0f);
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * view);
}

glm::mat4 Camera::deviceProjection(const glm::mat4& projection, bool renderIntoTexture, DeviceConventions device) {
  glm::mat4 m = projection;
  if (device.depthZeroToOne) {
    // z' = (z + w) / 2, row by row.
    for (int c = 0; c < 4; ++c) m[c][2] = 0.5f * (m[c][2] + m[c][3]);
  }
  if (renderIntoTexture && device.textureOriginTop) {
    for (int c = 0; c < 4; ++c) m[c][1] = -m[c][1];
  }
  return m;
}

}  // namespace engine
