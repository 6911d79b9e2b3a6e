#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Engine;
class RectTransform;
}  // namespace engine

namespace atlas {

// Pins a 3D object under a point of the screen, given in pixels from the bottom-left corner, at a depth
// in front of a camera: the depth is measured along the camera's view direction, either a fixed one or
// the object's own depth at the moment it moves (so an object moved across the view keeps its depth and
// never drifts away from the camera). Writing X or Y moves the object at once.
class ScreenPlacement : public engine::ComponentT<ScreenPlacement> {
 public:
  engine::Camera* cam = nullptr;  // scene setting; the main camera when unset
  bool manualDepth = false;       // scene setting: use `depth` instead of the object's own depth
  float depth = 10.0f;            // scene setting

  float X() const { return x; }
  float Y() const { return y; }
  void X(float value);
  void Y(float value);
  // Places the object under (x, y).
  void Move();
  // The object's depth in front of the camera: its distance along the camera's view direction.
  float CamDist();

  // The camera tagged "MainCamera", or else the first active camera of the scene; null when there is none.
  static engine::Camera* mainCamera(engine::Engine& engine);
  // The screen point, in pixels from the bottom-left corner, of the centre of a user-interface rectangle.
  static glm::vec2 screenPointOf(const engine::RectTransform& rect);

  void remap(const engine::CloneContext& ctx) override;
  std::string typeName() const override { return "ScreenPlacement"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void start() override;

 private:
  // The camera to project through, picked afresh when the one set has gone.
  engine::Camera* camera();
  float x = 0.0f, y = 0.0f;
  engine::Camera* bound_ = nullptr;  // the camera camAlive_ watches
  std::weak_ptr<void> camAlive_;
};

}  // namespace atlas
