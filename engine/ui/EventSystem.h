#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;
class Canvas;
class Graphic;
class InputField;

// Hands the frame's pointer, key and text input to the user interface: finds the topmost touchable
// widget under the pointer (canvases by sortOrder, within a canvas the last drawn, i.e. later in the
// hierarchy, on top), delivers pressed, released, dragged and tapped to the handler object, and routes
// typing to the focused text field.
class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  void process();

  // Active canvases, bottom (drawn first) to top.
  std::vector<Canvas*> canvases() const;
  // The topmost touchable graphic at a screen point, or null.
  Graphic* raycast(glm::vec2 screen) const;
  // Every touchable-or-not graphic of a canvas in draw order (active and enabled ones only).
  static void drawOrder(const Canvas& canvas, std::vector<Graphic*>& out);
  // The object that takes pointer events for a hit object: itself or its nearest ancestor with a
  // handler; null when none has one.
  static Object* handlerObject(Object* hit);

  InputField* focus() const { return focus_; }
  void setFocus(InputField* field);

 private:
  Engine& engine_;
  Object* pressed_ = nullptr;
  std::weak_ptr<void> pressedAlive_;
  InputField* focus_ = nullptr;
  std::weak_ptr<void> focusAlive_;
  glm::vec2 last_{0.0f};
};

}  // namespace engine
