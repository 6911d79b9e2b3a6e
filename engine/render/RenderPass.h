#pragma once
#include "engine/render/RenderTypes.h"

namespace engine {

class CommandBuffer;
class RenderContext;
struct RenderingData;

// A step added to a camera's frame at a stage. For each camera that runs it, the pipeline calls
// onCameraSetup (resources for this camera), execute at the pass's stage, and onCameraCleanup once the
// camera is drawn.
class RenderPass {
 public:
  virtual ~RenderPass() = default;

  RenderStage renderPassEvent = RenderStage::AfterOpaques;

  virtual void onCameraSetup(CommandBuffer& cmd, const RenderingData& data) = 0;
  virtual void execute(RenderContext& context, const RenderingData& data) = 0;
  // Null is refused with std::invalid_argument naming "cmd".
  virtual void onCameraCleanup(CommandBuffer* cmd) = 0;

  // Asks the camera to provide these images of the scene to the pass: "_CameraDepthTexture" (the depth
  // buffer) and "_CameraNormalsTexture" (view-space normals with the distance from the camera, packed as
  // assets/Shaders/DepthNormals.glsl says).
  void configureInput(PassInput input) { input_ = input; }
  PassInput input() const { return input_; }

 private:
  PassInput input_ = PassInput::None;
};

}  // namespace engine
