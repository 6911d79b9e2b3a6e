#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class Engine;
class Image;
class Text;
}  // namespace engine

namespace rendertest {

// The window tests' render scene, built in code: a lit low-poly plane over a hill with a tree and a globe,
// drawn with the outline pass, and a user interface with a rounded panel, a radial fill, a picture,
// a Turkish label and a button that changes the label when tapped.
struct TestScene {
  engine::Text* label = nullptr;
  engine::Button* button = nullptr;
  engine::Image* panel = nullptr;
  engine::Image* picture = nullptr;
  int taps = 0;

  static constexpr const char* kLabel = "Türkçe: İıĞğŞşÇçÖöÜü";
  static constexpr const char* kTapped = "Dokundun! İ ı Ğ ğ";
  static constexpr glm::vec4 kSky{0.53f, 0.81f, 0.98f, 1.0f};
  static constexpr glm::vec4 kPanel{1.0f, 0.96f, 0.86f, 1.0f};
  static constexpr glm::vec4 kButton{0.18f, 0.67f, 0.35f, 1.0f};
  static constexpr glm::vec4 kOutline{0.09f, 0.10f, 0.14f, 1.0f};

  // Registers the scene as "RenderTest" and loads it; `outline` adds the outline pass to the pipeline.
  void load(engine::Engine& engine, bool outline = true);
  // The centre of the button and of the panel, in screen pixels from the bottom-left corner.
  glm::vec2 buttonCentre(const engine::Engine& engine) const;
  glm::vec2 panelCentre(const engine::Engine& engine) const;
};

}  // namespace rendertest
