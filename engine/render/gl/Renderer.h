#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace engine {
class Camera;
class Engine;
class Resources;
}  // namespace engine

namespace engine::gl {

class Fonts;
class FrameTarget;
class LabelCache;
class MeshCache;
class SceneContext;
class ShaderLibrary;
class TemporaryImages;
class TextureCache;
class UiRenderer;

// Draws the engine's frame with OpenGL: every active camera in the order of its depth through the
// engine's render pipeline, then the user interface, into a frame image that is then shown on the
// window's framebuffer (and stays readable for screenshots).
class Renderer {
 public:
  explicit Renderer(const Api& gl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the frame at `size` pixels and copies it to the default framebuffer of the same size.
  void render(Engine& engine, glm::ivec2 size);
  // The last frame drawn, RGBA with the top row first.
  bool readFrame(std::vector<uint8_t>& rgba, glm::ivec2& size) const;

  const LabelCache* labels() const { return labels_.get(); }
  const SceneContext& context() const { return *context_; }

 private:
  void bindEngine(Engine& engine);

  const Api& gl_;
  std::unique_ptr<ShaderLibrary> shaders_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<FrameTarget> frame_;
  std::unique_ptr<TemporaryImages> temporaries_;
  std::unique_ptr<SceneContext> context_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<LabelCache> labels_;
  std::unique_ptr<UiRenderer> ui_;
  const Resources* boundResources_ = nullptr;
  std::vector<Camera*> cameras_;
  uint64_t frames_ = 0;
};

}  // namespace engine::gl
