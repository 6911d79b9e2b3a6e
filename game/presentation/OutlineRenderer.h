#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/RenderTypes.h"
#include "engine/render/RendererFeature.h"

namespace engine {
class Material;
class RenderPipeline;
class Settings;
}  // namespace engine

namespace atlas {

class OutlinePass;

// The dark outlines of the low-poly world: an add-on of the render pipeline that queues one OutlinePass
// for every camera. The pass redraws the camera's image right after the opaque objects, darkening the
// pixels where the depth or the normals of the scene jump.
class OutlineRenderer : public engine::RendererFeature {
 public:
  struct PassSettings {
    // Where the pass would run; create() always moves it to right after the opaque objects.
    engine::RenderStage renderPassEvent = engine::RenderStage::AfterTransparents;
    int thickness = 0;              // "_Scale": the outline's width in pixels
    float depthCutoff = 0.0f;       // "_DepthThreshold"
    float depthNormalCoeff = 0.0f;  // "_DepthNormalCoeff"
    glm::vec4 outlineColor{0.0f};   // "_Color"
    int downsample = 0;             // divides the temporary image's width and height; at least 1
    std::shared_ptr<engine::Material> mat;

    // The game's look, from the designer settings ("outline.*"), with the "Outline" shader.
    static PassSettings fromSettings(const engine::Settings& settings);
  };

  OutlineRenderer();
  ~OutlineRenderer() override;

  // The game's outlines on `pipeline`, with the look of the designer settings; the one already there
  // when there is one (the pipeline outlives the scenes).
  static OutlineRenderer& install(engine::RenderPipeline& pipeline, const engine::Settings& settings);

  PassSettings passSettings;

  void create() override;
  void addRenderPasses(engine::CameraRenderer& renderer, const engine::RenderingData& data) override;

  // The pass made by the last create(); null before.
  const OutlinePass* pass() const { return pass_.get(); }

 private:
  std::unique_ptr<OutlinePass> pass_;
};

}  // namespace atlas
