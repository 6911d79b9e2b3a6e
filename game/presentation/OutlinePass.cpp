/*
 * Draws a camera's scene colour with outlines added, through a material tuned once from the
 * settings at construction. Camera setup records the colour source, the effective downsample and a
 * temporary colour buffer; execute relies on all three, so it must come after setup, and cleanup
 * gives the temporary back. At full resolution one blit goes straight to the camera's target,
 * while a larger downsample draws into the smaller temporary first and then composites.
 */
#include "game/presentation/OutlinePass.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ShaderProperty.h"

namespace atlas {

OutlinePass::OutlinePass(const OutlineRenderer::PassSettings& settings)
    : temporaryBufferID_(engine::ShaderProperty::id("_TemporaryBuffer")),
      composite_(std::make_unique<engine::Material>("OutlineComposite")),
      outlineTextureID_(engine::ShaderProperty::id("_OutlineTexture")) {
  passSettings_ = settings;
  renderPassEvent = settings.renderPassEvent;
  material_ = settings.mat.get();
  if (material_) {
    material_->setInt("_Scale", settings.thickness);
    material_->setFloat("_DepthThreshold", settings.depthCutoff);
    material_->setFloat("_DepthNormalCoeff", settings.depthNormalCoeff);
    material_->setColor("_Color", settings.outlineColor);
    // Below full resolution the material draws the outlines alone, for the composite to lay over.
    material_->setInt("_Mask", settings.downsample > 1 ? 1 : 0);
  }
}

void OutlinePass::onCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) {
  int downsample = passSettings_.downsample;
  if (downsample < 1) {
    if (!warnedDownsample_) {
      engine::Log::warning("The outline's downsample is {}; it must be at least 1, so 1 is used", downsample);
      warnedDownsample_ = true;
    }
    downsample = 1;
  }
  downsample_ = downsample;
  engine::ImageDesc desc = data.cameraTargetDescriptor;
  // Integer division rounds down: 1920 by 1080 at downsample 4 becomes 480 by 270, and a width of
  // 1921 also gives 480.
  desc.width /= downsample;
  desc.height /= downsample;
  desc.depthBits = 0;
  configureInput(engine::PassInput::Normal);
  colorBuffer_ = data.cameraColorTarget;
  cmd.getTemporary(temporaryBufferID_, desc, engine::FilterMode::Bilinear);
  temporaryBuffer_ = engine::RenderTarget::temporary(temporaryBufferID_);
}

void OutlinePass::execute(engine::RenderContext& context, const engine::RenderingData& data) {
  if (!material_) {
    if (!warnedMaterial_) {
      engine::Log::error("The outline pass has no material: the scene is drawn without outlines");
      warnedMaterial_ = true;
    }
    return;
  }
  engine::CommandBufferPool& pool = *data.commandBuffers;
  engine::CommandBuffer& cmd = pool.get(ProfilerTag);
  // The destructor hands the buffer back on every way out, including an exception, and only after
  // context.execute has used it.
  struct Return {
    engine::CommandBufferPool& pool;
    engine::CommandBuffer& cmd;
    ~Return() { pool.release(cmd); }
  } giveBack{pool, cmd};
  {
    engine::ProfilingScope scope(cmd, ProfilerTag);
    if (downsample_ == 1) {
      // Away from the objects, farther than the outline's width, only the background shows, and inside
      // flat ground or a ball the depth and the normals change too little: nothing to outline there. A
      // normal jump makes an edge from 1 / _DepthNormalCoeff.
      const float coeff = passSettings_.depthNormalCoeff;
      cmd.blitNearObjects(colorBuffer_, data.cameraTarget, material_, passSettings_.thickness,
                          passSettings_.depthCutoff,
                          coeff > 0.0f ? 1.0f / coeff : std::numeric_limits<float>::infinity());
    } else {
      cmd.blit(colorBuffer_, temporaryBuffer_, material_, 0);
      // Bound between the two blits, because the composite needs the finished outlines under this
      // name.
      cmd.setGlobalTexture(outlineTextureID_, temporaryBuffer_);
      cmd.blit(colorBuffer_, data.cameraTarget, composite_.get(), 0);
    }
  }
  // Stays outside the block above, so the profiling scope has ended before the commands are
  // submitted.
  context.execute(cmd);
}

void OutlinePass::onCameraCleanup(engine::CommandBuffer* cmd) {
  if (!cmd) throw std::invalid_argument("cmd");
  cmd->releaseTemporary(temporaryBufferID_);
}

}  // namespace atlas
