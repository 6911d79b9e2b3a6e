#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Canvas;
class Object;
}  // namespace engine

namespace atlas {

// Keeps a user-interface element under a 3D object as a camera sees it (a rival's name above its plane,
// a name under a podium figure). The element shows only while the camera is active and the point is in
// front of it.
class ScreenFollower : public engine::ComponentT<ScreenFollower> {
 public:
  engine::Object* target = nullptr;
  engine::Camera* camera = nullptr;
  glm::vec3 worldOffset{0.0f};
  // The object that is shown and hidden (usually a child holding the visuals), so this one keeps running.
  engine::Object* visual = nullptr;

  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
  void lateUpdate() override;

 private:
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace atlas
