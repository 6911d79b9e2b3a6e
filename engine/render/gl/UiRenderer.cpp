#include "engine/render/gl/UiRenderer.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <iterator>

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
constexpr double kBlink = 1.0;
constexpr float kCaretWidth = 4.0f;
// An opaque image smaller than this (pixels a side) is not worth leaving out of the 3D view.
constexpr int kSmallestCover = 64;

// An opaque image is filled without blending inside when it is at least this large (pixels a side).
constexpr float kSmallestInside = 48.0f;

// The quads' corners lie on a grid of six lines a side across the unit square (UI.vert places them):
// 0 and 5 its edges, 1 and 4 the hole's reach along the sides, 2 and 3 the hole clear of the corners.
// Rectangles of grid lines (x0, y0, x1, y1): the unit square; the hole, a cross of a column and two
// side pieces; the frame around it, four corners and four sides. The hole and the frame meet on the
// same grid lines, placed by the same arithmetic, so that they meet without a gap. Where the hole is a
// plain rectangle (lines 1 and 2, 3 and 4 on each other) the side pieces have no area and the frame is
// four corners and four sides that meet end to end.
constexpr int kGridRects[][4] = {
    {0, 0, 5, 5},                                            // square
    {2, 1, 3, 4}, {1, 2, 2, 3}, {3, 2, 4, 3},                // hole
    {0, 0, 2, 2}, {3, 0, 5, 2}, {0, 3, 2, 5}, {3, 3, 5, 5},  // frame: corners
    {2, 0, 3, 1}, {2, 4, 3, 5}, {0, 2, 1, 3}, {4, 2, 5, 3},  // frame: sides
};
constexpr int kSquareVertices = 6, kHoleFirst = 6, kHoleVertices = 18, kFrameFirst = 24, kFrameVertices = 48;
constexpr int kGridVertices = static_cast<int>(std::size(kGridRects)) * 6;
static_assert(kFrameFirst + kFrameVertices == kGridVertices && kHoleFirst + kHoleVertices == kFrameFirst);

const char* const kVariantDefines[] = {"", "PICTURE", "SHADOW", "FILL", "OPAQUE"};

// Maps a point of the rectangle's own space (canvas units) to screen pixels.
glm::vec2 toScreen(const glm::mat4& world, glm::vec2 local, float scale) {
  return glm::vec2(world * glm::vec4(local, 0.0f, 1.0f)) * scale;
}

// `p` in the unit square of the rectangle spanned from `origin` by `axisX` and `axisY`.
glm::vec2 toUnit(glm::vec2 p, glm::vec2 origin, glm::vec2 axisX, glm::vec2 axisY) {
  const float det = axisX.x * axisY.y - axisX.y * axisY.x;
  if (std::abs(det) < 1e-6f) return glm::vec2(0.0f);
  const glm::vec2 d = p - origin;
  return glm::vec2(d.x * axisY.y - d.y * axisY.x, axisX.x * d.y - axisX.y * d.x) / det;
}

// Whether a rectangle spanned by these axes stands upright on the screen, its sides along the pixels'.
bool upright(glm::vec2 axisX, glm::vec2 axisY) { return axisX.y == 0.0f && axisY.x == 0.0f; }

// What an opaque rounded rectangle of `size` pixels surely hides, as insets from its sides in pixels:
// clear of the rounded corners (`inside`) and, upright, to within a pixel of the sides between them
// (`along`), a cross; or the square inside the corners' rounding at 45 degrees (both insets alike),
// where that is more (a round button). On a side that is all rounding (a pill's ends) the cross is only
// its bar across the middle. `smallest` is the shorter side of the largest rectangle in it.
struct Hidden {
  glm::vec2 inside{0.0f}, along{0.0f};
  float smallest = 0.0f;
};
Hidden hiddenBy(glm::vec2 size, float radius, bool upright) {
  const glm::vec2 half = size * 0.5f;
  const float r = std::min(radius, std::min(half.x, half.y));
  Hidden cross{glm::min(glm::vec2(r + 1.0f), half), upright ? glm::vec2(1.0f) : glm::min(glm::vec2(r + 1.0f), half)};
  const glm::vec2 middle = size - 2.0f * cross.inside, sides = size - 2.0f * cross.along;
  // The cross's column, and its bar from side to side.
  cross.smallest = std::max(std::min(middle.x, sides.y), std::min(sides.x, middle.y));
  const float k = r * (1.0f - glm::one_over_root_two<float>()) + 1.0f;
  Hidden square{glm::vec2(k), glm::vec2(k)};
  square.smallest = std::min(size.x, size.y) - 2.0f * k;
  return square.smallest > cross.smallest ? square : cross;
}

}  // namespace

UiRenderer::UiRenderer(const Api& gl, ShaderLibrary& shaders, TextureCache& textures, LabelCache& labels)
    : gl_(gl), shaders_(shaders), textures_(textures), labels_(labels) {
  std::array<float, kGridVertices * 2> vertices{};
  float* v = vertices.data();
  for (const int(&r)[4] : kGridRects)
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      // Counter-clockwise from the lower-left corner, as two triangles.
      *v++ = static_cast<float>(corner == 1 || corner == 2 ? r[2] : r[0]);
      *v++ = static_cast<float>(corner >= 2 ? r[3] : r[1]);
    }
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(vertices)), vertices.data(), GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  gl_.BindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  gl_.DeleteVertexArrays(1, &vao_);
  gl_.DeleteBuffers(1, &vbo_);
}

bool UiRenderer::loadShaders(Engine& engine) {
  if (loaded_) return variants_[Flat].program != nullptr;
  loaded_ = true;
  for (int v = 0; v < kVariants; ++v) {
    Shader& s = variants_[v];
    s.program = shaders_.get("UI", engine.resources(), kVariantDefines[v]);
    if (!s.program) {
      variants_[Flat].program = nullptr;
      return false;
    }
    auto loc = [&](const char* name) { return s.program->location(ShaderProperty::id(name)); };
    s.u = {loc("u_origin"),  loc("u_axisX"),      loc("u_axisY"), loc("u_screen"), loc("u_uvRect"),
           loc("u_texture"), loc("u_color"),      loc("u_size"),  loc("u_radius"), loc("u_blur"),
           loc("u_fill"),    loc("u_fillAmount"), loc("u_hole"),  loc("u_edge")};
  }
  return true;
}

void UiRenderer::prepare(Engine& engine, glm::ivec2 screen) {
  quads_.clear();
  covered_ = {};
  if (!loadShaders(engine)) return;
  screen_ = glm::vec2(screen);
  for (const Canvas* c : engine.events().canvases()) gatherCanvas(engine, *c);
}

void UiRenderer::draw(const std::vector<PixelRect>& clips) {
  if (quads_.empty()) return;
  gl_.Viewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  // Alpha is kept at 1 where opaque panels are blended over the scene, so captures come out opaque.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vao_);
  bound_ = nullptr;
  blending_ = true;
  const glm::ivec2 screen(screen_);
  for (const Quad& q : quads_)
    inClips(gl_, clips, clips.empty() ? kEverywhere : pixelsOf(q, screen), [&] { drawQuad(q); });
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

void UiRenderer::gatherCanvas(Engine& engine, const Canvas& canvas) {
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
      gatherImage(*image, scale, tintOf(*g));
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      const InputField* caretOf = nullptr;
      for (const InputField* f : fields_)
        if (f->focused() && f->textComponent == text) caretOf = f;
      gatherText(*text, scale, caretOf, now);
    }
  }
}

PixelRect UiRenderer::pixelsOf(const Quad& q, glm::ivec2 screen) {
  glm::vec2 lo = q.origin, hi = q.origin;
  for (const glm::vec2& c : {q.origin + q.axisX, q.origin + q.axisY, q.origin + q.axisX + q.axisY}) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // A pixel more all round for where the rasterizer rounds.
  return {glm::clamp(glm::ivec2(glm::floor(lo)) - 1, glm::ivec2(0), screen),
          glm::clamp(glm::ivec2(glm::ceil(hi)) + 1, glm::ivec2(0), screen)};
}

UiRenderer::Variant UiRenderer::variantOf(const Quad& q) {
  if (q.part == Part::Hole) return Opaque;
  if (q.fill != 0) return Fill;
  if (q.blur > 0.0f) return Shadow;
  return q.texture ? Picture : Flat;
}

void UiRenderer::noteCovering(const Quad& q) {
  // Only an upright flat colour that nothing shows through.
  if (variantOf(q) != Flat || q.color.a < 1.0f || q.axisX.y != 0.0f || q.axisY.x != 0.0f || q.axisX.x <= 0.0f ||
      q.axisY.y <= 0.0f)
    return;
  // The rounded corners and the soft pixels along the edges are left to the picture behind.
  const glm::vec2 lo = q.origin, hi = q.origin + glm::vec2(q.axisX.x, q.axisY.y);
  const float r = std::min(q.radius, 0.5f * std::min(hi.x - lo.x, hi.y - lo.y)) + 1.0f;
  const glm::vec2 wide = glm::vec2(hi.x - lo.x - 2.0f, hi.y - lo.y - 2.0f * r);
  const glm::vec2 tall = glm::vec2(hi.x - lo.x - 2.0f * r, hi.y - lo.y - 2.0f);
  const glm::vec2 inset = wide.x * wide.y >= tall.x * tall.y ? glm::vec2(1.0f, r) : glm::vec2(r, 1.0f);
  PixelRect rect{glm::ivec2(glm::ceil(lo + inset)), glm::ivec2(glm::floor(hi - inset))};
  rect.lo = glm::max(rect.lo, glm::ivec2(0));
  rect.hi = glm::min(rect.hi, glm::ivec2(screen_));
  if (rect.empty() || rect.size().x < kSmallestCover || rect.size().y < kSmallestCover) return;
  const glm::ivec2 s = rect.size(), best = covered_.size();
  if (covered_.empty() || s.x * s.y > best.x * best.y) covered_ = rect;
}

void UiRenderer::cutHole(Quad& q, glm::vec4 inside, glm::vec4 along) {
  q.hole = inside;
  // Along the sides the hole reaches out to within a pixel of the edge, where the rounded box is as
  // opaque as inside it: those pixels need neither the shape nor blending. A turned quad keeps a plain
  // rectangle, since the frame's and the hole's sides meet there only end to end.
  q.edge = upright(q.axisX, q.axisY) ? along : inside;
}

void UiRenderer::drawQuad(const Quad& q) {
  const Shader& s = variants_[variantOf(q)];
  if (&s != bound_) {
    bound_ = &s;
    gl_.UseProgram(s.program->id());
    gl_.Uniform2f(s.u.screen, screen_.x, screen_.y);
    gl_.Uniform1i(s.u.texture, 0);
  }
  gl_.Uniform2f(s.u.origin, q.origin.x, q.origin.y);
  gl_.Uniform2f(s.u.axisX, q.axisX.x, q.axisX.y);
  gl_.Uniform2f(s.u.axisY, q.axisY.x, q.axisY.y);
  gl_.Uniform4f(s.u.uvRect, q.uvRect.x, q.uvRect.y, q.uvRect.z, q.uvRect.w);
  gl_.Uniform4f(s.u.color, q.color.r, q.color.g, q.color.b, q.color.a);
  gl_.Uniform2f(s.u.size, glm::length(q.axisX), glm::length(q.axisY));
  gl_.Uniform1f(s.u.radius, q.radius);
  gl_.Uniform1f(s.u.blur, q.blur);
  gl_.Uniform1i(s.u.fill, q.fill);
  gl_.Uniform1f(s.u.fillAmount, q.fillAmount);
  gl_.Uniform4f(s.u.hole, q.hole.x, q.hole.y, q.hole.z, q.hole.w);
  gl_.Uniform4f(s.u.edge, q.edge.x, q.edge.y, q.edge.z, q.edge.w);
  gl_.BindTexture(GL_TEXTURE_2D, q.texture ? q.texture : textures_.white());
  // Nothing shows through the inside of an opaque image: blending would give the same pixels.
  if (const bool blend = q.part != Part::Hole; blend != blending_) {
    blending_ = blend;
    if (blend) {
      gl_.Enable(GL_BLEND);
    } else {
      gl_.Disable(GL_BLEND);
    }
  }
  switch (q.part) {
    case Part::Whole:
      gl_.DrawArrays(GL_TRIANGLES, 0, kSquareVertices);
      break;
    case Part::Hole:
      gl_.DrawArrays(GL_TRIANGLES, kHoleFirst, kHoleVertices);
      break;
    case Part::Frame:
      gl_.DrawArrays(GL_TRIANGLES, kFrameFirst, kFrameVertices);
      break;
  }
}

void UiRenderer::gatherImage(const Image& image, float scale, glm::vec4 tint) {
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
  const bool drawn = q.fill == 0 || q.fillAmount > 0.0f;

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
    s.texture = 0;
    s.fill = 0;
    if (drawn && variantOf(q) == Flat && q.color.a >= 1.0f) {
      // What the image covers of its shadow need not be drawn: what it surely hides, in the shadow's own
      // unit square.
      const Hidden hidden =
          hiddenBy(glm::vec2(glm::length(q.axisX), glm::length(q.axisY)), q.radius, upright(q.axisX, q.axisY));
      // The image inset by `inset` pixels, in the shadow's unit square.
      auto inside = [&](glm::vec2 inset) {
        const glm::vec2 a = q.origin + ux * inset.x + uy * inset.y;
        const glm::vec2 b = q.origin + q.axisX + q.axisY - ux * inset.x - uy * inset.y;
        const glm::vec2 ua = toUnit(a, s.origin, s.axisX, s.axisY), ub = toUnit(b, s.origin, s.axisX, s.axisY);
        return glm::vec4(glm::clamp(glm::min(ua, ub), 0.0f, 1.0f), glm::clamp(glm::max(ua, ub), 0.0f, 1.0f));
      };
      if (hidden.smallest > 0.0f) {
        s.part = Part::Frame;
        cutHole(s, inside(hidden.inside), inside(hidden.along));
      }
    }
    quads_.push_back(s);
  }
  if (!drawn) return;
  noteCovering(q);
  const glm::vec2 pixels(glm::length(q.axisX), glm::length(q.axisY));
  const Hidden hidden = hiddenBy(pixels, q.radius, upright(q.axisX, q.axisY));
  if (variantOf(q) == Flat && q.color.a >= 1.0f && hidden.smallest >= kSmallestInside) {
    // The rounded corners and the soft edges in a frame, the inside filled plainly.
    cutHole(q, glm::vec4(hidden.inside / pixels, 1.0f - hidden.inside / pixels),
            glm::vec4(hidden.along / pixels, 1.0f - hidden.along / pixels));
    q.part = Part::Frame;
    quads_.push_back(q);
    q.part = Part::Hole;
  }
  quads_.push_back(q);
}

void UiRenderer::gatherText(const Text& text, float scale, const InputField* caretOf, double realtime) {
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
    q.drawing = label.drawing;
    quads_.push_back(q);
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
    quads_.push_back(c);
  }
}

}  // namespace engine::gl
