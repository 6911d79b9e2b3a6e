#pragma once
#include <string_view>

#include "engine/render/RenderPass.h"
#include "engine/render/RenderTypes.h"
#include "game/presentation/OutlineRenderer.h"

namespace atlas {

// Redraws the camera's colour image through the outline material. The material cannot read and write
// the same image, so the pass draws the outlined picture into its temporary image and copies that back
// onto the colour image (a device may do the copy by swapping the two images). With a downsample above
// 1 the outlines are found at the temporary image's lower resolution, which is what makes it cheaper.
class OutlinePass : public engine::RenderPass {
 public:
  static constexpr std::string_view ProfilerTag = "Outline Pass";

  explicit OutlinePass(const OutlineRenderer::PassSettings& settings);

  void onCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
  void execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void onCameraCleanup(engine::CommandBuffer* cmd) override;

  const OutlineRenderer::PassSettings& passSettings() const { return passSettings_; }
  engine::RenderTarget colorBuffer() const { return colorBuffer_; }
  engine::RenderTarget temporaryBuffer() const { return temporaryBuffer_; }
  int temporaryBufferID() const { return temporaryBufferID_; }
  const engine::Material* material() const { return material_; }

 private:
  OutlineRenderer::PassSettings passSettings_;
  engine::RenderTarget colorBuffer_;
  engine::RenderTarget temporaryBuffer_;
  int temporaryBufferID_;
  engine::Material* material_ = nullptr;
  bool warnedMaterial_ = false;
  bool warnedDownsample_ = false;
};

}  // namespace atlas
