#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/PixelRect.h"

namespace engine {
class Canvas;
class Engine;
class Graphic;
class Image;
class InputField;
class Text;
class Button;
}  // namespace engine

namespace engine::gl {

class LabelCache;
class Program;
class ShaderLibrary;
class TextureCache;

// Draws every active canvas over the 3D view, lowest sortOrder first and, within a canvas, in hierarchy
// order: images (colour, picture, partial fill, rounded corners, shadow), text labels, the pressed and
// disabled looks of buttons, and the caret of the focused text field. A canvas point p is drawn at
// screen pixel p * scaleFactor, the same mapping that hit-testing uses, so what is seen is what is
// tapped.
//
// A frame is gathered first (prepare) and drawn after the 3D view (draw), so that the 3D view can leave
// out what the user interface covers: coveredRect() is the largest screen rectangle that one opaque
// image hides completely. Each rectangle is drawn with the shader variant it needs (flat colour, picture,
// soft shadow, partial fill); the shadow of an opaque image leaves out the part the image covers, and the
// inside of a large opaque image, clear of its rounded corners and soft edges, is filled without
// blending.
class UiRenderer {
 public:
  UiRenderer(const Api& gl, ShaderLibrary& shaders, TextureCache& textures, LabelCache& labels);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Gathers the frame's rectangles for a screen of `screen` pixels; labels whose text changed are drawn
  // into their textures here.
  void prepare(Engine& engine, glm::ivec2 screen);
  // Draws what prepare gathered into the bound framebuffer; with `clips`, only inside them.
  void draw(const std::vector<PixelRect>& clips);
  // The screen rectangle under an opaque image of this frame, or empty.
  const PixelRect& coveredRect() const { return covered_; }

  // What of its rectangle a quad draws: all of it, all but its hole, or only its hole.
  enum class Part { Whole, Frame, Hole };
  // One rectangle drawn, in the order of drawing.
  struct Quad {
    glm::vec2 origin, axisX, axisY;  // pixels
    glm::vec4 color{1.0f};
    GLuint texture = 0;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    float radius = 0.0f, blur = 0.0f;
    int fill = 0;
    float fillAmount = 1.0f;
    // The hole in the unit square: for a shadow the part its image covers, for an opaque image its
    // inside. It is a rectangle with its corners cut away, a cross: `hole` (lower-left, upper-right) is
    // its rectangle clear of the corners, `edge` the wider one it reaches along the sides between them
    // (the same as `hole` where the quad is turned: a plain rectangle).
    Part part = Part::Whole;
    glm::vec4 hole{0.0f}, edge{0.0f};
    uint64_t drawing = 0;  // a label's: which drawing of it the texture holds (LabelCache::Label)
    bool operator==(const Quad&) const = default;
  };
  // The frame's rectangles, gathered by prepare.
  const std::vector<Quad>& quads() const { return quads_; }
  // The screen pixels a rectangle may touch.
  static PixelRect pixelsOf(const Quad& q, glm::ivec2 screen);

  // How buttons show their state: the target graphic's colour is multiplied by these.
  static constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  static constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

 private:
  enum Variant { Flat, Picture, Shadow, Fill, Opaque, kVariants };
  struct Uniforms {
    GLint origin, axisX, axisY, screen, uvRect, texture, color, size, radius, blur, fill, fillAmount, hole, edge;
  };
  struct Shader {
    Program* program = nullptr;
    Uniforms u{};
  };
  bool loadShaders(Engine& engine);
  void gatherCanvas(Engine& engine, const Canvas& canvas);
  void gatherImage(const Image& image, float scale, glm::vec4 tint);
  void gatherText(const Text& text, float scale, const InputField* caretOf, double realtime);
  void noteCovering(const Quad& q);
  // Sets the quad's hole: `inside` (lower-left, upper-right in its unit square) clear of its corners,
  // `along` the sides between them.
  static void cutHole(Quad& q, glm::vec4 inside, glm::vec4 along);
  void drawQuad(const Quad& q);
  glm::vec4 tintOf(const Graphic& g) const;
  static Variant variantOf(const Quad& q);

  const Api& gl_;
  ShaderLibrary& shaders_;
  TextureCache& textures_;
  LabelCache& labels_;
  Shader variants_[kVariants];
  bool loaded_ = false;
  GLuint vao_ = 0, vbo_ = 0;
  glm::vec2 screen_{1.0f};
  std::vector<Graphic*> graphics_;
  std::vector<Button*> buttons_;
  std::vector<InputField*> fields_;
  std::vector<Quad> quads_;
  PixelRect covered_;
  const Shader* bound_ = nullptr;
  bool blending_ = true;
};

}  // namespace engine::gl
