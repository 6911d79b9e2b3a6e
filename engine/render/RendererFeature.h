#pragma once

namespace engine {

class CameraRenderer;
struct RenderingData;

// An add-on of the render pipeline. create() runs when the add-on joins the pipeline (and again when the
// pipeline's configuration is rebuilt); addRenderPasses runs for every camera, every frame.
class RendererFeature {
 public:
  virtual ~RendererFeature() = default;
  virtual void create() = 0;
  virtual void addRenderPasses(CameraRenderer& renderer, const RenderingData& data) = 0;

  bool isActive = true;
};

}  // namespace engine
