#pragma once
#include <glm/glm.hpp>

namespace engine {

class Object;

struct PointerData {
  glm::vec2 screen;       // pixels from the bottom-left corner
  glm::vec2 screenDelta;  // movement since the last event, pixels
  Object* hit = nullptr;  // the object of the widget the pointer is over (at the press for a drag)
};

// Receives the pointer events of the object it sits on. An event goes to the handler object: the first
// object, from the topmost touchable widget under the pointer upward, that has a handler. A tap (click)
// is a release whose handler object is the one that took the press.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerData&) {}
  virtual void onPointerUp(const PointerData&) {}
  virtual void onPointerClick(const PointerData&) {}
  virtual void onDrag(const PointerData&) {}
};

}  // namespace engine
