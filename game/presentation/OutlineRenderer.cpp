/*
 * Adds the outline feature to a pipeline and supplies its pass. install reads the look from the
 * settings and hands the feature over, create builds the pass from that look, and addRenderPasses
 * queues the same pass object on each call.
 */
#include "game/presentation/OutlineRenderer.h"

#include "engine/io/Settings.h"
#include "engine/render/CameraRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "game/presentation/OutlinePass.h"

namespace atlas {

// Defined here, where OutlinePass is a complete type, as the unique_ptr to it needs for its
// deletion.
OutlineRenderer::OutlineRenderer() = default;
OutlineRenderer::~OutlineRenderer() = default;

OutlineRenderer::PassSettings OutlineRenderer::PassSettings::fromSettings(const engine::Settings& settings) {
  PassSettings s;
  s.thickness = settings.getInt("outline.thickness", 2);
  s.depthCutoff = settings.getFloat("outline.depthCutoff", 0.08f);
  s.depthNormalCoeff = settings.getFloat("outline.depthNormalCoeff", 0.8f);
  s.outlineColor = settings.getColor("outline.color", glm::vec4(0.11f, 0.12f, 0.16f, 1.0f));
  s.downsample = settings.getInt("outline.downsample", 1);
  s.mat = std::make_shared<engine::Material>("Outline");
  return s;
}

OutlineRenderer& OutlineRenderer::install(engine::RenderPipeline& pipeline, const engine::Settings& settings) {
  if (auto* existing = pipeline.findFeature<OutlineRenderer>()) return *existing;
  auto feature = std::make_unique<OutlineRenderer>();
  feature->passSettings = PassSettings::fromSettings(settings);
  // The reference is taken before the move empties `feature`; the object itself stays where it is.
  auto& added = *feature;
  pipeline.addFeature(std::move(feature));
  return added;
}

void OutlineRenderer::create() {
  // The pass copies the settings, so later changes to passSettings show only after another
  // create().
  pass_ = std::make_unique<OutlinePass>(passSettings);
  // The outlines belong to the solid world only: drawn before anything see-through covers it.
  pass_->renderPassEvent = engine::RenderStage::AfterOpaques;
}

void OutlineRenderer::addRenderPasses(engine::CameraRenderer& renderer, const engine::RenderingData&) {
  if (pass_) renderer.enqueuePass(*pass_);
}

}  // namespace atlas
