#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/RenderScale.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/RenderTargets.h"

namespace engine {
class Camera;
class Engine;
class Resources;
}  // namespace engine

namespace engine::gl {

class Fonts;
class FrameDamage;
class LabelCache;
class MeshCache;
class SceneContext;
class ShaderLibrary;
class TextureCache;
class UiRenderer;

// Draws the engine's frame with OpenGL straight into the window's framebuffer: every active camera in
// the order of its depth through the engine's render pipeline into the scene images (at the render
// scale's share of the screen), the last camera's picture onto the window (through the last full-screen
// pass when a pass draws it there, the outlines say, or else copied), then the user interface at the
// window's own resolution. What an opaque part of the user interface covers is left out of the 3D view.
// A screen left alone (redrawOnlyChanges) is drawn into an image of its own, again only where it
// changes.
class Renderer {
 public:
  explicit Renderer(const Api& gl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the frame into the default framebuffer of `size` pixels.
  void render(Engine& engine, glm::ivec2 size);
  // Draws the last frame again into an image (or takes the image of a frame drawn in part) and reads it
  // back, RGBA with the top row first: what the window showed, as the engine has not moved on since.
  bool capture(Engine& engine, std::vector<uint8_t>& rgba, glm::ivec2& size);

  const LabelCache* labels() const { return labels_.get(); }
  const SceneContext& context() const { return *context_; }
  const RenderScale& scale() const { return scale_; }
  // With render.autoScale set, the render scale follows the frames' drawing time only while this is on
  // (someone plays); otherwise the share stays at render.scale.
  void adaptScale(bool on) { adapting_ = on; }
  // For a backend whose frames are finished by another process (a browser composites the page's frame
  // in its own): after each frame shown, the seconds since the one before. From the first call on the
  // render scale follows these times instead of the drawing's own, which cannot see that work.
  void frameShown(double seconds);
  // While on (a menu left alone), a frame is drawn into an image of its own and only where it differs
  // from the one before (FrameDamage), then shown whole; a frame that cannot be cut (more than one
  // camera, the 3D picture at a share of the screen, a pass that reads whole images) is drawn whole.
  void redrawOnlyChanges(bool on) { onlyChanges_ = on; }
  // The pixels that the last frame shown drew: all of the screen's, or those of the rectangles it drew
  // again in part (none when nothing changed).
  long pixelsDrawn() const { return pixelsDrawn_; }

 private:
  void bindEngine(Engine& engine);
  // With `changesOnly`, only where the frame differs from the one before on the same output. Gives the
  // pixels drawn.
  long draw(Engine& engine, Output output, bool changesOnly);

  const Api& gl_;
  std::unique_ptr<ShaderLibrary> shaders_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<SceneImages> scene_;
  std::unique_ptr<TemporaryImages> temporaries_;
  std::unique_ptr<SceneContext> context_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<LabelCache> labels_;
  std::unique_ptr<UiRenderer> ui_;
  const Resources* boundResources_ = nullptr;
  RenderScale scale_;
  std::vector<Camera*> cameras_;
  glm::ivec2 shownSize_{0};
  bool adapting_ = false;
  bool timedOutside_ = false;  // frameShown() gives the times
  Image capture_;
  uint64_t frames_ = 0;
  bool onlyChanges_ = false;
  Image frame_;              // the frame drawn in part
  bool frameShown_ = false;  // the last frame shown is in frame_
  long pixelsDrawn_ = 0;
  std::unique_ptr<FrameDamage> damage_;
};

}  // namespace engine::gl
