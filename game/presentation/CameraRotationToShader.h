#pragma once
#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace atlas {

// Publishes the camera on its own object to every shader, each frame: "_ViewMatrix" (world to camera)
// and "_ClipToView" (the inverse of the device's projection into a texture), for effects that rebuild
// view-space positions from the depth image.
class CameraRotationToShader : public engine::ComponentT<CameraRotationToShader> {
 protected:
  void created() override;
  // After the animations of the frame, so the shaders see the camera where it is drawn.
  void lateUpdate() override;

 private:
  glm::mat4 view{1.0f};  // the view matrix published last
  engine::Camera* cam = nullptr;
};

}  // namespace atlas
