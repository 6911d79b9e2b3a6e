#pragma once
#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"

namespace engine {

class Camera;
class CommandBufferPool;

// What the passes of one camera's frame are told about it.
struct RenderingData {
  const Camera* camera = nullptr;
  // The image the camera draws into: the 3D picture's size, the screen's size unless the picture is drawn
  // at a lower resolution (see RenderTarget).
  ImageDesc cameraTargetDescriptor;
  RenderTarget cameraColorTarget = RenderTarget::cameraColor();
  RenderTarget cameraTarget = RenderTarget::cameraTarget();
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  CommandBufferPool* commandBuffers = nullptr;
};

}  // namespace engine
