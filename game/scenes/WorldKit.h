#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Camera;
class Object;
class Scene;
}  // namespace engine

// Helpers for the 3D side of a scene: cameras and the sun.
namespace atlas::kit {

// A camera at `position` looking at `target`, clearing to the sky; switched off unless `active`.
engine::Camera& camera(engine::Scene& scene, const std::string& name, glm::vec3 position, glm::vec3 target, float fov,
                       bool active);
// A directional light shining along the Euler angles `degrees`; switched off unless `active`.
engine::Object& sun(engine::Scene& scene, const std::string& name, glm::vec3 degrees, bool active);

}  // namespace atlas::kit
