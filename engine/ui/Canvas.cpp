/*
 * Derives the canvas's scale and size from the current screen on each call, so a resize needs no
 * update.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::attached() {
  if (RectTransform* r = object().rectTransform()) r->ownCanvas_ = this;
}

float Canvas::scaleFactor() const {
  const glm::vec2 screen = glm::vec2(engine().screenSize());
  // With the default reference, a 1080 x 2400 screen gives min(1, 1.25) = 1.
  const float s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  // A zero-sized screen would otherwise make size() divide by zero.
  return s > 0.0f ? s : 1.0f;
}

glm::vec2 Canvas::size() const { return glm::vec2(engine().screenSize()) / scaleFactor(); }

}  // namespace engine
