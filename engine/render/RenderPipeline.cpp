/*
 * Draws one camera's frame by collecting passes from the features and calling them around the
 * context's own drawing. renderCamera fills a RenderingData on its stack and the shared globals,
 * lets active features fill the queue, then walks that same queue for setup, inputs, stages and
 * cleanup. The queue, buffer pool and globals are reused by every camera, so one call must finish
 * before the next begins.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderingData.h"

namespace engine {

const char* stageName(RenderStage stage) {
  switch (stage) {
    case RenderStage::BeforeRendering:
      return "BeforeRendering";
    case RenderStage::BeforeOpaques:
      return "BeforeOpaques";
    case RenderStage::AfterOpaques:
      return "AfterOpaques";
    case RenderStage::BeforeTransparents:
      return "BeforeTransparents";
    case RenderStage::AfterTransparents:
      return "AfterTransparents";
    case RenderStage::AfterRendering:
      return "AfterRendering";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "?";
}

RenderPipeline::RenderPipeline() = default;
RenderPipeline::~RenderPipeline() = default;

RendererFeature& RenderPipeline::addFeature(std::unique_ptr<RendererFeature> feature) {
  features_.push_back(std::move(feature));
  ++revision_;
  features_.back()->create();
  // Features are held by pointer, so this reference survives later additions and ends with
  // removeFeature.
  return *features_.back();
}

// Matches by address; the revision goes up even when nothing matched.
void RenderPipeline::removeFeature(const RendererFeature& feature) {
  std::erase_if(features_, [&](const auto& f) { return f.get() == &feature; });
  ++revision_;
}

void RenderPipeline::recreateFeatures() {
  ++revision_;
  for (auto& f : features_) f->create();
}

void RenderPipeline::runStage(RenderStage stage, RenderContext& context, const RenderingData& data) {
  // Scanning the whole queue for each stage keeps the queued order within a stage without sorting.
  for (RenderPass* p : queue_.passes())
    if (p->renderPassEvent == stage) p->execute(context, data);
}

void RenderPipeline::renderCamera(const Camera& camera, RenderContext& context, const ImageDesc& target) {
  RenderingData data;
  data.camera = &camera;
  data.cameraTargetDescriptor = target;
  data.view = camera.worldToCameraMatrix();
  data.projection = camera.projectionMatrix();
  data.commandBuffers = &pool_;
  globals_.set("_ViewMatrix", data.view);
  globals_.set("_ProjectionMatrix", data.projection);
  globals_.set("_ClipToView", glm::inverse(Camera::deviceProjection(data.projection, true, device)));
  // A zero or negative size counts as 1, which keeps the reciprocals below finite.
  const float w = static_cast<float>(std::max(target.width, 1)), h = static_cast<float>(std::max(target.height, 1));
  globals_.set("_ScreenParams", glm::vec4(w, h, 1.0f / w, 1.0f / h));
  globals_.set("_ProjectionParams",
               glm::vec4(1.0f, camera.nearClipPlane, camera.farClipPlane, 1.0f / camera.farClipPlane));

  queue_.clear();
  for (auto& f : features_)
    if (f->isActive) f->addRenderPasses(queue_, data);

  CommandBuffer& setup = pool_.get("Camera Setup");
  for (RenderPass* p : queue_.passes()) p->onCameraSetup(setup, data);
  // Passes declare their inputs while they set up.
  PassInput inputs = PassInput::None;
  // The flags combine bitwise: one pass asking for Depth (1) and another for Normal (2) give 3.
  for (RenderPass* p : queue_.passes()) inputs = inputs | p->input();
  context.beginCamera(data, inputs);
  context.execute(setup);
  pool_.release(setup);

  runStage(RenderStage::BeforeRendering, context, data);
  runStage(RenderStage::BeforeOpaques, context, data);
  context.drawOpaques(data);
  runStage(RenderStage::AfterOpaques, context, data);
  runStage(RenderStage::BeforeTransparents, context, data);
  context.drawTransparents(data);
  runStage(RenderStage::AfterTransparents, context, data);
  runStage(RenderStage::AfterRendering, context, data);

  CommandBuffer& cleanup = pool_.get("Camera Cleanup");
  for (RenderPass* p : queue_.passes()) p->onCameraCleanup(&cleanup);
  // Submitted before endCamera, since RecordingContext notes a temporary image still held there as
  // an error.
  context.execute(cleanup);
  pool_.release(cleanup);
  context.endCamera(data);
  queue_.clear();
}

}  // namespace engine
