/*
 * Creates the cameras and lights of a 3D scene as named objects, set up in full before they are
 * switched on or off.
 */
#include "game/scenes/WorldKit.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/scenes/SceneKit.h"

namespace atlas::kit {

engine::Camera& camera(engine::Scene& scene, const std::string& name, glm::vec3 position, glm::vec3 target, float fov,
                       bool active) {
  engine::Object& o = scene.create(name);
  o.transform().setLocalPosition(position);
  // Must follow the position, because the direction to the target depends on where the camera
  // stands.
  lookAt(o, target);
  auto& c = o.add<engine::Camera>();
  c.fieldOfView = fov;
  c.backgroundColor = colors::sky;
  o.setActive(active);
  return c;
}

// Only the rotation is set; the light keeps its default settings.
engine::Object& sun(engine::Scene& scene, const std::string& name, glm::vec3 degrees, bool active) {
  engine::Object& o = scene.create(name);
  o.transform().setLocalEulerAngles(degrees);
  o.add<engine::Light>();
  o.setActive(active);
  return o;
}

}  // namespace atlas::kit
