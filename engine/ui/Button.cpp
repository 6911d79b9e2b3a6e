/*
 * Tracks the press between pointer down and up, which the renderer reads for its tint, and
 * forwards clicks to onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::created() {
  if (!targetGraphic) targetGraphic = object().get<Graphic>();
}

void Button::onPointerDown(const PointerData&) { pressed_ = interactable; }

void Button::onPointerUp(const PointerData&) { pressed_ = false; }

void Button::onPointerClick(const PointerData&) {
  // Calling an empty std::function would throw, hence the last test.
  if (interactable && isActiveAndEnabled() && onClick) onClick();
}

void Button::remap(const CloneContext& ctx) { targetGraphic = ctx.map(targetGraphic); }

}  // namespace engine
