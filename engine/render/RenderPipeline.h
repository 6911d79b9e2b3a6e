#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/CameraRenderer.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DeviceConventions.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RendererFeature.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Camera;
class RenderContext;

// How every camera's frame is drawn: the opaque objects, then the transparent ones, with the passes that
// the pipeline's add-ons (features) queue at their stages in between. The pipeline only decides what
// happens in which order; a render context carries it out (the graphics device, or a recording).
//
// One camera's frame:
//   1. every active feature queues its passes (addRenderPasses);
//   2. each queued pass sets up for the camera (onCameraSetup), into one command buffer that is then
//      submitted; the context prepares the camera's images, with the inputs the passes asked for;
//   3. BeforeRendering and BeforeOpaques passes, the opaque objects, AfterOpaques passes,
//      BeforeTransparents passes, the transparent objects, AfterTransparents and AfterRendering passes;
//      passes of one stage run in the order they were queued;
//   4. each pass cleans up (onCameraCleanup) into one command buffer that is then submitted.
class RenderPipeline {
 public:
  RenderPipeline();
  ~RenderPipeline();

  // Adds an add-on and creates it.
  RendererFeature& addFeature(std::unique_ptr<RendererFeature> feature);
  template <class T, class... A>
  T& addFeature(A&&... args) {
    return static_cast<T&>(addFeature(std::make_unique<T>(std::forward<A>(args)...)));
  }
  template <class T>
  T* findFeature() const {
    for (const auto& f : features_)
      if (auto* t = dynamic_cast<T*>(f.get())) return t;
    return nullptr;
  }
  void removeFeature(const RendererFeature& feature);
  // Creates every add-on again, so that changed settings take effect.
  void recreateFeatures();
  const std::vector<std::unique_ptr<RendererFeature>>& features() const { return features_; }
  // Counts the add-ons added, removed and made anew: a pass's own values are taken as they were made.
  uint64_t revision() const { return revision_; }

  void renderCamera(const Camera& camera, RenderContext& context, const ImageDesc& target);

  // Values every shader sees; per camera the pipeline sets "_ViewMatrix", "_ProjectionMatrix",
  // "_ClipToView" (the inverse of the device's projection), "_ScreenParams" (width, height, 1/width,
  // 1/height) and "_ProjectionParams" (1, near, far, 1/far).
  ShaderValues& globals() { return globals_; }
  const ShaderValues& globals() const { return globals_; }
  CommandBufferPool& commandBuffers() { return pool_; }

  // The device that the frames are drawn on; set by the renderer.
  DeviceConventions device;

 private:
  void runStage(RenderStage stage, RenderContext& context, const RenderingData& data);

  std::vector<std::unique_ptr<RendererFeature>> features_;
  uint64_t revision_ = 0;
  CameraRenderer queue_;
  CommandBufferPool pool_;
  ShaderValues globals_;
};

}  // namespace engine
