/*
 * Builds interface objects in layers: rect makes a child with a rectangle, image and label add
 * something to draw on it, and picture, jokerDisc, button and localized refine those. These
 * helpers return the component they set up, so a caller can adjust it further or reach its object
 * to nest more inside. A canvas is the root they hang under, and lookAt stands apart, aiming
 * objects in the 3D scene.
 */
#include "game/scenes/SceneKit.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/LocalizedText.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/TapSound.h"

namespace atlas::kit {

// Reads the object's current position, so place it first and aim again after a move. The target
// must differ from that position, or there is no direction to normalize. From the origin, a target
// at (1, 0, 1) gives yaw 45 and pitch 0; one at (0, 1, 1) gives pitch -45, as looking up is
// negative.
void lookAt(engine::Object& o, glm::vec3 target) {
  const glm::vec3 d = glm::normalize(target - o.transform().position());
  o.transform().setEulerAngles({glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f});
}

engine::Object& canvas(engine::Scene& scene, const std::string& name, int sortOrder, glm::vec2 reference) {
  engine::Object& o = scene.create(name);
  o.add<engine::RectTransform>();
  auto& c = o.add<engine::Canvas>();
  c.sortOrder = sortOrder;
  c.referenceResolution = reference;
  return o;
}

// With point anchors the size is the rectangle's own; with anchors::stretch in a parent 400 wide,
// a width of -24 leaves 376.
engine::RectTransform& rect(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos,
                            glm::vec2 size) {
  engine::Object& o = parent.createChild(name);
  auto& r = o.add<engine::RectTransform>();
  r.anchorMin = a.min;
  r.anchorMax = a.max;
  r.pivot = a.pivot;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return r;
}

engine::Image& image(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                     glm::vec4 color, float cornerRadius) {
  auto& img = rect(parent, name, a, pos, size).object().add<engine::Image>();
  img.color = color;
  img.cornerRadius = cornerRadius;
  return img;
}

engine::Image& picture(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                       engine::Picture* pic) {
  auto& img = image(parent, name, a, pos, size, colors::white);
  img.picture = pic;
  img.preserveAspect = true;
  // Touches pass through the picture, so an icon laid over a button does not take its taps.
  img.raycastTarget = false;
  return img;
}

engine::Image& jokerDisc(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, float size,
                         engine::Picture* icon) {
  // A corner radius of half the size turns the square into a circle.
  auto& ring = image(parent, name, a, pos, {size, size}, colors::joker, size * 0.5f);
  ring.raycastTarget = false;
  // Both values are taken off the full width, half on each side. At size 100 the face is 87
  // across, leaving a ring 6.5 wide, and its corner radius of 43.5 keeps it round; the icon's box
  // is 64 across.
  const float face = size * 0.13f, inset = size * 0.36f;
  image(ring.object(), "Face", anchors::stretch, {0, 0}, {-face, -face}, colors::white, (size - face) * 0.5f)
      .raycastTarget = false;
  picture(ring.object(), "Icon", anchors::stretch, {0, 0}, {-inset, -inset}, icon);
  return ring;
}

engine::Text& label(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                    const std::string& text, const LabelStyle& style) {
  auto& t = rect(parent, name, a, pos, size).object().add<engine::Text>();
  t.text = text;
  t.fontSize = style.size;
  t.minFontSize = style.minSize;
  t.color = style.color;
  t.bold = style.bold;
  t.alignment = style.align;
  t.outlineWidth = style.outline;
  return t;
}

engine::Text& localized(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                        int id, const LabelStyle& style) {
  engine::Text& t = label(parent, name, a, pos, size, "", style);
  // The label starts empty and the id goes to a component on the same object as the text.
  t.object().add<LocalizedText>().id = id;
  return t;
}

engine::Button& button(engine::Object& parent, const std::string& name, const Anchor& a, glm::vec2 pos, glm::vec2 size,
                       glm::vec4 color, std::function<void()> onClick, float cornerRadius) {
  auto& img = image(parent, name, a, pos, size, color, cornerRadius);
  img.shadowOffset = {0.0f, -8.0f};
  img.shadowOpacity = 0.25f;
  auto& b = img.object().add<engine::Button>();
  // The button points at the image on its own object, so the image has to be made first.
  b.targetGraphic = &img;
  b.onClick = std::move(onClick);
  tapSound(img.object());
  return b;
}

void tapSound(engine::Object& o) {
  // A sound caller already on the object is kept, but the tap sound is added on each call, so call
  // this once per object and not on one made by button, which has done it.
  if (!o.get<SoundCaller>()) o.add<SoundCaller>();
  o.add<TapSound>();
}

}  // namespace atlas::kit
