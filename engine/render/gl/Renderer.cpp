/*
 * Draws an engine's cameras and user interface into the window, either whole or only where the
 * picture changed, and reads frames back for screenshots. render and capture both go through draw,
 * which binds the engine, prepares the interface and the scene, asks FrameDamage for the
 * rectangles to draw again, and then runs the pipeline with the interface on top. Partial drawing
 * relies on frame_ still holding the frame that damage_ remembers, so whatever breaks that match
 * must call damage_->forget(). Frame times are fed to scale_, which sets the size of the scene
 * images for later frames.
 */
#include "engine/render/gl/Renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/Fonts.h"
#include "engine/render/gl/FrameDamage.h"
#include "engine/render/gl/LabelCache.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/SceneContext.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiRenderer.h"

namespace engine::gl {
namespace {

// Caches of things that may have gone (meshes, labels) are swept this often, in frames.
constexpr uint64_t kSweepEvery = 120;

}  // namespace

// Members are initialised in the order the class declares them, and the context is built from the
// five objects before it, so those must be declared first.
Renderer::Renderer(const Api& gl)
    : gl_(gl),
      shaders_(std::make_unique<ShaderLibrary>(gl)),
      textures_(std::make_unique<TextureCache>(gl)),
      meshes_(std::make_unique<MeshCache>(gl)),
      scene_(std::make_unique<SceneImages>(gl)),
      temporaries_(std::make_unique<TemporaryImages>(gl)),
      context_(std::make_unique<SceneContext>(
          gl, SceneContext::Resources{*shaders_, *textures_, *meshes_, *scene_, *temporaries_})),
      damage_(std::make_unique<FrameDamage>()) {}

Renderer::~Renderer() {
  freeImage(gl_, capture_);
  freeImage(gl_, frame_);
}

// Engines are told apart by the address of their resources, so calling this again for the same one
// costs nothing.
void Renderer::bindEngine(Engine& engine) {
  if (boundResources_ == &engine.resources()) return;
  // Another engine: its pictures and fonts are not the ones cached.
  boundResources_ = &engine.resources();
  textures_->clear();
  damage_->forget();
  ui_.reset();
  labels_.reset();
  // The old labels had to go first, since a LabelCache keeps a reference to its Fonts. The new
  // objects are built in the opposite order, each from those before it.
  fonts_ = std::make_unique<Fonts>(engine.resources().root());
  labels_ = std::make_unique<LabelCache>(gl_, *fonts_);
  ui_ = std::make_unique<UiRenderer>(gl_, *shaders_, *textures_, *labels_);
  scale_ = RenderScale(RenderScale::Config::fromSettings(engine.settings()));
  engine.pipeline().device = DeviceConventions{};
}

// Returns how many output pixels were drawn again, 0 when nothing changed. With changesOnly, the
// output must still hold the frame drawn into it last.
long Renderer::draw(Engine& engine, Output output, bool changesOnly) {
  bindEngine(engine);
  ui_->prepare(engine, output.size);
  scene_->resize(scale_.sceneSize(output.size));
  cameras_.clear();
  for (Object* root : engine.roots())
    if (!root->destroyPending()) root->collect(cameras_);
  std::erase_if(cameras_, [](const Camera* c) { return !c->enabled(); });
  // Lower depths are drawn first; the stable sort keeps cameras of equal depth in the order they
  // were collected.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  context_->prepare(engine, output, ui_->coveredRect());
  std::vector<PixelRect> clips;  // none: everywhere
  if (changesOnly) {
    // The rectangles are in output pixels and one record describes one camera, so partial drawing
    // needs a single camera and a scene of the output's size. Otherwise this frame goes
    // unrecorded, and the older record must not be compared with the next one.
    if (cameras_.size() != 1 || scene_->size() != output.size || context_->passReach() < 0) {
      damage_->forget();
    } else {
      // A changed pixel changes the outlines as far as the passes read round it; changed places that
      // nearly touch are drawn again as one.
      const int reach = context_->passReach() + 1;
      // With a passReach of 2, reach is 3 and the gap 6, so rectangles up to 6 pixels apart become
      // one.
      FrameRecord frame;
      frame.screen = output.size;
      frame.gap = 2 * reach;
      context_->record(*cameras_.front(), reach, frame);
      frame.quads = ui_->quads();
      clips = damage_->next(std::move(frame));
      if (clips.empty()) {
        temporaries_->endFrame();
        return 0;  // the image holds this frame already
      }
      // An empty list means everywhere from here on, so a single full-screen rectangle is turned
      // into that, which also rules out the second drawing below.
      if (clips.size() == 1 && clips.front() == PixelRect{{0, 0}, output.size}) clips.clear();
    }
  }
  auto drawIn = [&](const std::vector<PixelRect>& within) {
    context_->setClips(within);
    ImageDesc desc;
    desc.width = scene_->size().x;
    desc.height = scene_->size().y;
    for (size_t i = 0; i < cameras_.size(); ++i) {
      context_->nextCamera(i == 0, i + 1 == cameras_.size());
      engine.pipeline().renderCamera(*cameras_[i], *context_, desc);
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, output.fbo);
    // Without a camera picture the output would keep its old pixels under the interface, so it is
    // cleared to black, within the clips.
    if (!context_->pictureShown()) {
      const float black[4] = {0, 0, 0, 1};
      context_->inClips(kEverywhere, [&] { gl_.ClearBufferfv(GL_COLOR, 0, black); });
    }
    ui_->draw(within);
    context_->setClips({});
  };
  drawIn(clips);
  if (!clips.empty() && context_->passesChanged()) {
    // The passes were cut to the rectangles on what the frame before showed of them: all of it anew.
    damage_->forget();
    clips.clear();
    drawIn(clips);
  }
  // Called once for each frame, even one drawn twice, because it counts the frames that images lie
  // idle.
  temporaries_->endFrame();
  if (clips.empty()) return PixelRect{{0, 0}, output.size}.area();
  long drawn = 0;
  for (const PixelRect& c : clips) drawn += c.area();
  return drawn;
}

void Renderer::render(Engine& engine, glm::ivec2 size) {
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  const glm::ivec2 shown = glm::max(size, glm::ivec2(1));
  if (onlyChanges_) {
    // A new image holds no earlier frame, so the first drawing into it has to be whole.
    if (frame_.width != shown.x || frame_.height != shown.y) {
      freeImage(gl_, frame_);
      frame_ = makeImage(gl_, shown.x, shown.y, true, false);
      damage_->forget();
    }
    pixelsDrawn_ = draw(engine, Output{frame_.fbo, shown}, true);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The window's own framebuffer need not keep its contents between frames, so the whole image
    // is copied, not just the changed rectangles.
    gl_.BlitFramebuffer(0, 0, shown.x, shown.y, 0, 0, shown.x, shown.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    frameShown_ = true;
  } else {
    frameShown_ = false;
    // frame_ is not updated on this path, so a later partial frame must not build on it.
    damage_->forget();
    pixelsDrawn_ = draw(engine, Output{0, shown}, false);
  }
  shownSize_ = shown;
  if (adapting_ && !timedOutside_ && scale_.config().automatic) {
    // The frame's drawing is timed to its end, not to when the device took the last command.
    gl_.Finish();
    scale_.frameDrawn(std::chrono::duration<double>(clock::now() - start).count());
  }
  // Sweeping comes after the drawing, when this frame is done with its buffers and label textures.
  if (++frames_ % kSweepEvery == 0) {
    meshes_->sweep();
    labels_->sweep();
  }
}

void Renderer::frameShown(double seconds) {
  timedOutside_ = true;
  if (adapting_) scale_.frameDrawn(seconds);
}

// Gives the last shown size as RGBA rows, top row first; false when there is no size yet or GL
// reports an error.
bool Renderer::capture(Engine& engine, std::vector<uint8_t>& rgba, glm::ivec2& size) {
  size = shownSize_;
  if (size.x <= 0 || size.y <= 0) return false;
  // Older errors are drained so that the check at the end tells only of this capture.
  while (gl_.GetError() != GL_NO_ERROR) {
  }
  // A frame drawn in part is in its image whole.
  GLuint from = frame_.fbo;
  if (!frameShown_) {
    if (capture_.width != size.x || capture_.height != size.y) {
      freeImage(gl_, capture_);
      capture_ = makeImage(gl_, size.x, size.y, true, false);
    }
    draw(engine, Output{capture_.fbo, size}, false);
    from = capture_.fbo;
  }
  std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * size.y * 4);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, from);
  // Rows are packed without padding, as the buffer's size assumes: a width of 3 gives 12 bytes a
  // row, which an alignment of 8 would stretch to 16.
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(size.x) * 4;
  // GL gives the bottom row first, so with a height of 3, row 0 is taken from row 2.
  for (int y = 0; y < size.y; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row), row,
                rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  return gl_.GetError() == GL_NO_ERROR;
}

}  // namespace engine::gl
