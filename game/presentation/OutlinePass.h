#pragma once
#include <memory>
#include <string_view>

#include "engine/render/RenderPass.h"
#include "engine/render/RenderTypes.h"
#include "game/presentation/OutlineRenderer.h"

namespace atlas {

// Redraws the camera's picture through the outline material. The material cannot read and write the
// same image, so the pass draws the outlined picture from the camera's colour image straight onto the
// camera's target (the screen): that draw is the copy the picture needs to get there anyway. With a
// downsample above 1 the outlines alone are found at the temporary image's lower resolution and then
// laid over the picture at its full resolution.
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
  // Lays the outlines of the temporary image ("_OutlineTexture") over the picture, with a downsample.
  const engine::Material& compositeMaterial() const { return *composite_; }

 private:
  OutlineRenderer::PassSettings passSettings_;
  engine::RenderTarget colorBuffer_;
  engine::RenderTarget temporaryBuffer_;
  int temporaryBufferID_;
  engine::Material* material_ = nullptr;
  std::unique_ptr<engine::Material> composite_;
  int outlineTextureID_;
  int downsample_ = 1;
  bool warnedMaterial_ = false;
  bool warnedDownsample_ = false;
};

}  // namespace atlas
