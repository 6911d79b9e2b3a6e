#include "engine/render/gl/UiRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Picture.h"
#include "engine/io/Resources.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/gl/LabelCache.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::gl {
namespace {

// The softness of drop shadows, in canvas units.
constexpr float kShadowBlur = 14.0f;
// The caret: width in canvas units, blink period in seconds.
constexpr float kCaretWidth = 4.0f;
constexpr double kBlink = 1.0;

// Maps a point of the rectangle's own space (canvas units) to screen pixels.
glm::vec2 toScreen(const glm::mat4& world, glm::vec2 local, float scale) {
  return glm::vec2(world * glm::vec4(local, 0.0f, 1.0f)) * scale;
}

}  // namespace

UiRenderer::UiRenderer(const Api& gl, ShaderLibrary& shaders, TextureCache& textures, LabelCache& labels)
    : gl_(gl), shaders_(shaders), textures_(textures), labels_(labels) {
  const float unit[12] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, sizeof(unit), unit, GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  gl_.BindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  gl_.DeleteVertexArrays(1, &vao_);
  gl_.DeleteBuffers(1, &vbo_);
}

void UiRenderer::draw(Engine& engine, glm::ivec2 screen) {
  if (!program_) {
    program_ = shaders_.get("UI", engine.resources());
    if (!program_) return;
    auto loc = [&](const char* name) { return program_->location(ShaderProperty::id(name)); };
    u_ = {loc("u_origin"), loc("u_axisX"), loc("u_axisY"),  loc("u_screen"), loc("u_uvRect"), loc("u_texture"),
          loc("u_color"),  loc("u_size"),  loc("u_radius"), loc("u_blur"),   loc("u_fill"),   loc("u_fillAmount")};
  }
  screen_ = glm::vec2(screen);
  gl_.Viewport(0, 0, screen.x, screen.y);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  // Alpha is kept at 1 where opaque panels are blended over the scene, so captures come out opaque.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.UseProgram(program_->id());
  gl_.Uniform2f(u_.screen, screen_.x, screen_.y);
  gl_.Uniform1i(u_.texture, 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vao_);
  for (const Canvas* c : engine.events().canvases()) drawCanvas(engine, *c);
  gl_.BindVertexArray(0);
  gl_.Disable(GL_BLEND);
}

glm::vec4 UiRenderer::tintOf(const Graphic& g) const {
  for (const Button* b : buttons_) {
    if (b->targetGraphic != &g) continue;
    if (!b->interactable) return kDisabledTint;
    if (b->pressed()) return kPressedTint;
  }
  return glm::vec4(1.0f);
}

void UiRenderer::drawCanvas(Engine& engine, const Canvas& canvas) {
  const float scale = canvas.scaleFactor();
  graphics_.clear();
  buttons_.clear();
  fields_.clear();
  EventSystem::drawOrder(canvas, graphics_);
  canvas.object().collect(buttons_);
  canvas.object().collect(fields_);
  const double now = engine.time().realtime();
  for (const Graphic* g : graphics_) {
    if (g->color.a <= 0.0f || !g->object().rectTransform()) continue;
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      drawImage(*image, scale, tintOf(*g));
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      const InputField* caretOf = nullptr;
      for (const InputField* f : fields_)
        if (f->focused() && f->textComponent == text) caretOf = f;
      drawText(*text, scale, caretOf, now);
    }
  }
}

void UiRenderer::drawQuad(const Quad& q) {
  gl_.Uniform2f(u_.origin, q.origin.x, q.origin.y);
  gl_.Uniform2f(u_.axisX, q.axisX.x, q.axisX.y);
  gl_.Uniform2f(u_.axisY, q.axisY.x, q.axisY.y);
  gl_.Uniform4f(u_.uvRect, q.uvRect.x, q.uvRect.y, q.uvRect.z, q.uvRect.w);
  gl_.Uniform4f(u_.color, q.color.r, q.color.g, q.color.b, q.color.a);
  gl_.Uniform2f(u_.size, glm::length(q.axisX), glm::length(q.axisY));
  gl_.Uniform1f(u_.radius, q.radius);
  gl_.Uniform1f(u_.blur, q.blur);
  gl_.Uniform1i(u_.fill, q.fill);
  gl_.Uniform1f(u_.fillAmount, q.fillAmount);
  gl_.BindTexture(GL_TEXTURE_2D, q.texture ? q.texture : textures_.white());
  gl_.DrawArrays(GL_TRIANGLES, 0, 6);
}

void UiRenderer::drawImage(const Image& image, float scale, glm::vec4 tint) {
  const RectTransform& rt = *image.object().rectTransform();
  const glm::mat4 world = image.object().transform().localToWorld();
  glm::vec2 lo = rt.rectMin(), size = rt.size();
  if (image.preserveAspect && image.picture && image.picture->width() > 0 && image.picture->height() > 0) {
    // The largest rectangle of the picture's shape inside the image's, centred.
    const float aspect = static_cast<float>(image.picture->width()) / static_cast<float>(image.picture->height());
    const glm::vec2 fitted =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    lo += (size - fitted) * 0.5f;
    size = fitted;
  }
  Quad q;
  q.origin = toScreen(world, lo, scale);
  q.axisX = toScreen(world, lo + glm::vec2(size.x, 0.0f), scale) - q.origin;
  q.axisY = toScreen(world, lo + glm::vec2(0.0f, size.y), scale) - q.origin;
  const float pixelsPerUnit = glm::length(q.axisX) / std::max(size.x, 1e-6f);
  q.radius = image.cornerRadius * pixelsPerUnit;
  q.color = image.color * tint;

  if (image.shadowOpacity > 0.0f) {
    Quad s = q;
    const float blur = kShadowBlur * pixelsPerUnit;
    const glm::vec2 ux = glm::length(q.axisX) > 0 ? glm::normalize(q.axisX) : glm::vec2(1, 0);
    const glm::vec2 uy = glm::length(q.axisY) > 0 ? glm::normalize(q.axisY) : glm::vec2(0, 1);
    s.origin += image.shadowOffset * scale - (ux + uy) * blur;
    s.axisX += ux * 2.0f * blur;
    s.axisY += uy * 2.0f * blur;
    s.blur = blur;
    s.radius = q.radius + blur;
    s.color = glm::vec4(0.0f, 0.0f, 0.0f, image.shadowOpacity * q.color.a);
    s.fill = 0;
    drawQuad(s);
  }
  q.texture = image.picture ? textures_.get(image.picture) : 0;
  switch (image.fillMethod) {
    case Image::Fill::None:
      q.fill = 0;
      break;
    case Image::Fill::Horizontal:
      q.fill = 1;
      break;
    case Image::Fill::Vertical:
      q.fill = 2;
      break;
    case Image::Fill::Radial:
      q.fill = 3;
      break;
  }
  q.fillAmount = glm::clamp(image.fillAmount, 0.0f, 1.0f);
  if (q.fill != 0 && q.fillAmount <= 0.0f) return;
  drawQuad(q);
}

void UiRenderer::drawText(const Text& text, float scale, const InputField* caretOf, double realtime) {
  const RectTransform& rt = *text.object().rectTransform();
  const glm::vec2 size = rt.size();
  const glm::ivec2 box = glm::max(glm::ivec2(glm::round(size * scale)), glm::ivec2(1));
  const LabelCache::Label& label = labels_.get(text, scale, box);
  // Where the label sits in its rectangle, in canvas units.
  const glm::vec2 labelSize = glm::vec2(label.size) / scale;
  int column = 1, row = 1;  // 0 left/bottom, 1 centre, 2 right/top
  switch (text.alignment) {
    case Text::Align::TopLeft:
      column = 0;
      row = 2;
      break;
    case Text::Align::Top:
      row = 2;
      break;
    case Text::Align::TopRight:
      column = 2;
      row = 2;
      break;
    case Text::Align::Left:
      column = 0;
      break;
    case Text::Align::Center:
      break;
    case Text::Align::Right:
      column = 2;
      break;
    case Text::Align::BottomLeft:
      column = 0;
      row = 0;
      break;
    case Text::Align::Bottom:
      row = 0;
      break;
    case Text::Align::BottomRight:
      column = 2;
      row = 0;
      break;
  }
  const glm::vec2 lo = rt.rectMin() + (size - labelSize) * glm::vec2(column, row) * 0.5f;
  const glm::mat4 world = text.object().transform().localToWorld();
  if (!text.text.empty()) {
    Quad q;
    q.origin = toScreen(world, lo, scale);
    q.axisX = toScreen(world, lo + glm::vec2(labelSize.x, 0.0f), scale) - q.origin;
    q.axisY = toScreen(world, lo + glm::vec2(0.0f, labelSize.y), scale) - q.origin;
    q.color = glm::vec4(1.0f, 1.0f, 1.0f, text.color.a);
    q.texture = label.texture;
    drawQuad(q);
  }
  if (caretOf && std::fmod(realtime, kBlink) < kBlink * 0.5) {
    const glm::vec2 bottom = lo + glm::vec2(label.caret.x, label.caret.y) / scale;
    const float height = static_cast<float>(label.caret.z - label.caret.y) / scale;
    const float lineHeight = height > 0.0f ? height : text.fontSize * 1.3f;
    Quad c;
    c.origin = toScreen(world, bottom, scale);
    c.axisX = toScreen(world, bottom + glm::vec2(kCaretWidth, 0.0f), scale) - c.origin;
    c.axisY = toScreen(world, bottom + glm::vec2(0.0f, lineHeight), scale) - c.origin;
    c.color = glm::vec4(glm::vec3(text.color), text.color.a);
    drawQuad(c);
  }
}

}  // namespace engine::gl
