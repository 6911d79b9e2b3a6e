#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Picture;
class Scene;
}  // namespace engine

// Small helpers that make the user-interface objects of a scene read like a layout: a rectangle with
// anchors, an image, a label, a button. Positions and sizes are in the canvas's units.
namespace atlas::kit {

// The game's colours: one accent per kind of thing, used the same everywhere.
namespace colors {
inline constexpr glm::vec4 sky{0.53f, 0.81f, 0.98f, 1.0f};
inline constexpr glm::vec4 panel{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 panelSoft{0.93f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 ink{0.13f, 0.17f, 0.27f, 1.0f};
inline constexpr glm::vec4 inkSoft{0.36f, 0.42f, 0.55f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 player{0.18f, 0.52f, 0.96f, 1.0f};
inline constexpr glm::vec4 joker{0.55f, 0.36f, 0.96f, 1.0f};
inline constexpr glm::vec4 timer{1.0f, 0.84f, 0.26f, 1.0f};
inline constexpr glm::vec4 warning{0.96f, 0.33f, 0.30f, 1.0f};
inline constexpr glm::vec4 trophy{1.0f, 0.77f, 0.18f, 1.0f};
inline constexpr glm::vec4 right{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 wrong{1.0f, 0.0f, 0.0f, 1.0f};
// The tick and the cross drawn on a light disc: deep enough to stand out from the green and red boxes.
inline constexpr glm::vec4 rightInk{0.05f, 0.55f, 0.22f, 1.0f};
inline constexpr glm::vec4 wrongInk{0.82f, 0.08f, 0.12f, 1.0f};
// A joker with none left.
inline constexpr glm::vec4 spent{0.62f, 0.64f, 0.70f, 1.0f};
inline constexpr glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.35f};
}  // namespace colors

// Where a rectangle hangs in its parent: the anchor box (fractions of the parent) and its pivot.
struct Anchor {
  glm::vec2 min, max, pivot;
};
namespace anchors {
inline constexpr Anchor center{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor top{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}};
inline constexpr Anchor bottom{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}};
inline constexpr Anchor left{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}};
inline constexpr Anchor right{{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}};
inline constexpr Anchor topLeft{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}};
inline constexpr Anchor topRight{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
inline constexpr Anchor bottomLeft{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
inline constexpr Anchor bottomRight{{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}};
inline constexpr Anchor stretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}};
// A box given as fractions of the parent (lower-left and upper-right), no offsets.
inline Anchor box(glm::vec2 min, glm::vec2 max) { return {min, max, {0.5f, 0.5f}}; }
}  // namespace anchors

// Turns an object (a camera, say) so that its forward (+z) axis points at `target`, level (no roll).
void lookAt(engine::Object& o, glm::vec3 target);

// A root object carrying a canvas (drawn over the 3D view; higher sortOrder on top).
engine::Object& canvas(engine::Scene& scene, const std::string& name, int sortOrder,
                       glm::vec2 reference = {1080.0f, 1920.0f});
// A rectangle under `parent`. With a stretching anchor, `size` is what is added to the anchors' span
// (negative: an inset on both sides).
engine::RectTransform& rect(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos,
                            glm::vec2 size);
engine::Image& image(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                     glm::vec4 color, float cornerRadius = 0.0f);
engine::Image& picture(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                       engine::Picture* pic);
// A joker's line icon as the race's joker buttons show it: on a white face inside a purple ring. Returns
// the ring; the face and the icon ("Face", "Icon") take no touches.
engine::Image& jokerDisc(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, float size,
                         engine::Picture* icon);
struct LabelStyle {
  float size = 48.0f;
  glm::vec4 color = colors::ink;
  bool bold = false;
  engine::Text::Align align = engine::Text::Align::Center;
  float minSize = 0.0f;  // shrink to fit down to this size; 0: do not shrink
  float outline = 0.0f;  // a rim around the letters
};
engine::Text& label(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                    const std::string& text, const LabelStyle& style);
// A label showing the user-interface text `id` of the current language.
engine::Text& localized(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                        int id, const LabelStyle& style);
// A rounded, tappable box with a soft shadow; its image is the button's pressed and disabled look. Every
// tap it acts on plays the game's short tap sound.
engine::Button& button(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                       glm::vec4 color, std::function<void()> onClick, float cornerRadius = 36.0f);

// Gives the button on `o` the game's short tap sound, for a button made without `button` above.
void tapSound(engine::Object& o);

}  // namespace atlas::kit
