#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A drawn user-interface element (image or text label) on an object with a RectTransform: a colour
// (red, green, blue, opacity, each 0 to 1) and a touch flag. Touchable graphics are what hit-testing
// finds; the topmost one under the pointer receives the press.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;
};

}  // namespace engine
