#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/GlApi.h"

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
class UiRenderer {
 public:
  UiRenderer(const Api& gl, ShaderLibrary& shaders, TextureCache& textures, LabelCache& labels);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void draw(Engine& engine, glm::ivec2 screen);

  // How buttons show their state: the target graphic's colour is multiplied by these.
  static constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  static constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

 private:
  struct Quad {
    glm::vec2 origin, axisX, axisY;  // pixels
    glm::vec4 color{1.0f};
    GLuint texture = 0;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    float radius = 0.0f, blur = 0.0f;
    int fill = 0;
    float fillAmount = 1.0f;
  };
  void drawCanvas(Engine& engine, const Canvas& canvas);
  void drawImage(const Image& image, float scale, glm::vec4 tint);
  void drawText(const Text& text, float scale, const InputField* caretOf, double realtime);
  void drawQuad(const Quad& q);
  glm::vec4 tintOf(const Graphic& g) const;

  const Api& gl_;
  ShaderLibrary& shaders_;
  TextureCache& textures_;
  LabelCache& labels_;
  Program* program_ = nullptr;
  GLuint vao_ = 0, vbo_ = 0;
  glm::vec2 screen_{1.0f};
  std::vector<Graphic*> graphics_;
  std::vector<Button*> buttons_;
  std::vector<InputField*> fields_;
  struct Uniforms {
    GLint origin, axisX, axisY, screen, uvRect, texture, color, size, radius, blur, fill, fillAmount;
  } u_{};
};

}  // namespace engine::gl
