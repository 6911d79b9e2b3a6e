/*
 * Moves a list by pointer, by momentum and by a pull back to its borders, one of them at a time. A
 * press starts the hold, and each held frame turns the pointer's movement into a shift of the
 * list. Release converts the last shift into a speed per second, which later frames use for
 * coasting. The border pull takes precedence over coasting and ends it.
 */
#include "game/menu/SlidingUIList.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace atlas {

void SlidingUIList::Held() {
  lastMousePos = engine().input().pointerPosition();
  held = true;
}

void SlidingUIList::LetGo() {
  if (!held) return;
  held = false;
  const float dt = engine().time().deltaTime();
  // Converts the last held frame's shift to a speed per second: 96 units in a 0.02 s frame become
  // 4800. A frame of zero length gives no speed instead of a division by zero.
  currentSpeed = dt > 0.0f ? currentSpeed / dt : glm::vec2(0.0f);
}

void SlidingUIList::CheckMovement() {
  if (!objectToSlide || !canvas) return;
  const glm::vec2 pointer = engine().input().pointerPosition();
  const glm::vec2 screen(engine().screenSize());
  const bool vertical = type == SliderType::vertical;
  // Pixels become canvas units by way of the share of the screen crossed: 54 pixels on a screen
  // 1080 high, with a reference height of 1920, give 0.05 * 1920 = 96.
  const float m = vertical ? (pointer.y - lastMousePos.y) / screen.y * canvas->referenceResolution.y
                           : (pointer.x - lastMousePos.x) / screen.x * canvas->referenceResolution.x;
  glm::vec2 direction = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
  if (inverted) direction = -direction;
  currentSpeed = direction * m * speed;
  objectToSlide->anchoredPosition += currentSpeed;
  lastMousePos = pointer;
}

void SlidingUIList::update() {
  if (!objectToSlide) return;
  const float dt = engine().time().deltaTime();
  if (held) {
    CheckMovement();
    return;  // the list follows the pointer alone; it coasts only once let go
  }
  if (correct.autoCorrect) correction(dt);
  if (!correcting && accelerating && glm::length(currentSpeed) > 0.0f) {
    objectToSlide->anchoredPosition += currentSpeed * dt;
    // Friction takes a share of the speed: at 1000 units per second, friction 4 and a 0.02 s
    // frame, 80 is lost and 920 remains. Below minSpeed the code falls through to the reset, since
    // decay by shares alone would only creep towards zero.
    currentSpeed -= currentSpeed * friction * dt;
    if (glm::length(currentSpeed) >= minSpeed) return;
  }
  currentSpeed = glm::vec2(0.0f);
}

void SlidingUIList::correction(float dt) {
  correcting = false;
  const bool vertical = type == SliderType::vertical;
  const engine::RectTransform* low = vertical ? correct.bottomBorder : correct.leftBorder;
  const engine::RectTransform* high = vertical ? correct.topBorder : correct.rightBorder;
  if (!low || !high) return;
  const int axis = vertical ? 1 : 0;
  const float position = objectToSlide->object().transform().localPosition()[axis];
  const float size = objectToSlide->size()[axis];
  const float pivot = objectToSlide->pivot[axis];
  // The pivot splits the size around the position: at position 0, size 1000 and pivot 0.25, the
  // edges are -250 and 750.
  const float lowEdge = position - size * pivot, highEdge = position + size * (1.0f - pivot);
  const float lowBorder = low->object().transform().localPosition()[axis];
  const float highBorder = high->object().transform().localPosition()[axis];
  // Pushed towards the low side past both borders: back up until the nearer edge meets its border;
  // the same the other way. The step never carries the edge past its border.
  float move = 0.0f;
  // Both edges must lie beyond their borders on the same side. A list that covers the whole span,
  // or fits inside it, is left alone.
  if (highEdge < highBorder && lowEdge < lowBorder) {
    move = std::min(highBorder - highEdge, lowBorder - lowEdge);
  } else if (highEdge > highBorder && lowEdge > lowBorder) {
    move = -std::min(highEdge - highBorder, lowEdge - lowBorder);
  }
  if (move == 0.0f) return;
  const float gap = std::fabs(move);
  // For a gap of 100 with the default settings and a 0.016 s frame, the step is (100 + 20) * 10 *
  // 0.016 = 19.2. For a gap of 2 the formula gives 3.52, so the cap of 2 lands the edge exactly on
  // its border.
  const float step = std::min(gap, (gap + correct.correctionOvershoot) * correct.correctionSpeed * dt);
  glm::vec2 delta(0.0f);
  delta[axis] = std::copysign(step, move);
  objectToSlide->anchoredPosition += delta;
  correcting = true;
}

void SlidingUIList::inspect(nlohmann::json& out) const {
  out = {
      {"type", static_cast<int>(type)},
      {"held", held},
      {"correcting", correcting},
      {"currentSpeed", {currentSpeed.x, currentSpeed.y}},
      {"position", objectToSlide ? nlohmann::json{objectToSlide->anchoredPosition.x, objectToSlide->anchoredPosition.y}
                                 : nlohmann::json()}};
}

}  // namespace atlas
