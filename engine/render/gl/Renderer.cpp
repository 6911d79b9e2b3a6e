#include "engine/render/gl/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/Fonts.h"
#include "engine/render/gl/LabelCache.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/RenderTargets.h"
#include "engine/render/gl/SceneContext.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiRenderer.h"

namespace engine::gl {
namespace {

// Caches of things that may have gone (meshes, labels) are swept this often, in frames.
constexpr uint64_t kSweepEvery = 120;

}  // namespace

Renderer::Renderer(const Api& gl)
    : gl_(gl),
      shaders_(std::make_unique<ShaderLibrary>(gl)),
      textures_(std::make_unique<TextureCache>(gl)),
      meshes_(std::make_unique<MeshCache>(gl)),
      frame_(std::make_unique<FrameTarget>(gl)),
      temporaries_(std::make_unique<TemporaryImages>(gl)),
      context_(std::make_unique<SceneContext>(
          gl, SceneContext::Resources{*shaders_, *textures_, *meshes_, *frame_, *temporaries_})) {}

Renderer::~Renderer() = default;

void Renderer::bindEngine(Engine& engine) {
  if (boundResources_ == &engine.resources()) return;
  // Another engine: its pictures and fonts are not the ones cached.
  boundResources_ = &engine.resources();
  textures_->clear();
  ui_.reset();
  labels_.reset();
  fonts_ = std::make_unique<Fonts>(engine.resources().root());
  labels_ = std::make_unique<LabelCache>(gl_, *fonts_);
  ui_ = std::make_unique<UiRenderer>(gl_, *shaders_, *textures_, *labels_);
  engine.pipeline().device = DeviceConventions{};
}

void Renderer::render(Engine& engine, glm::ivec2 size) {
  bindEngine(engine);
  frame_->resize(size);
  const glm::ivec2 s = frame_->size();
  gl_.BindFramebuffer(GL_FRAMEBUFFER, frame_->colorFbo());
  const float black[4] = {0, 0, 0, 1};
  gl_.ClearBufferfv(GL_COLOR, 0, black);

  cameras_.clear();
  for (Object* root : engine.roots())
    if (!root->destroyPending()) root->collect(cameras_);
  std::erase_if(cameras_, [](const Camera* c) { return !c->enabled(); });
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  ui_->prepare(engine, s);
  context_->prepare(engine);
  ImageDesc desc;
  desc.width = s.x;
  desc.height = s.y;
  for (const Camera* c : cameras_) engine.pipeline().renderCamera(*c, *context_, desc);

  gl_.BindFramebuffer(GL_FRAMEBUFFER, frame_->colorFbo());
  ui_->draw();

  temporaries_->endFrame();
  if (++frames_ % kSweepEvery == 0) {
    meshes_->sweep();
    labels_->sweep();
  }
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, frame_->colorFbo());
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Renderer::readFrame(std::vector<uint8_t>& rgba, glm::ivec2& size) const {
  size = frame_->size();
  if (!frame_->colorFbo()) return false;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * size.y * 4);
  while (gl_.GetError() != GL_NO_ERROR) {
  }
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, frame_->colorFbo());
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row), row,
                rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  return gl_.GetError() == GL_NO_ERROR;
}

}  // namespace engine::gl
