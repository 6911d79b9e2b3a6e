#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The root of a user-interface tree, drawn over the 3D view. Its rectangle covers the screen; its units
// are the reference resolution, scaled so that the whole reference area is visible on any screen (a
// screen with another shape gets extra room along one side). Canvases with a higher sortOrder are drawn
// on top and take touches first.
class Canvas : public ComponentT<Canvas> {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  int sortOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units.
  glm::vec2 size() const;
  glm::vec2 screenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
  glm::vec2 canvasToScreen(glm::vec2 p) const { return p * scaleFactor(); }

 protected:
  void attached() override;
};

}  // namespace engine
