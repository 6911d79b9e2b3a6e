/*
 * Ties a trophy to the screen point of this object. The trophy is either copied from a template or
 * handed in, and both ways go through follow, which lateUpdate then serves each frame.
 */
#include "game/menu/StatTrophy.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/presentation/ScreenPlacement.h"

namespace atlas {

void StatTrophy::SetTrophy(int place) {
  if (place < 1 || place > 3 || static_cast<size_t>(place) > trophies.size() || !trophies[place - 1]) return;
  engine::Object* parent = engine().findWithTag(parentTag);
  if (!parent) {
    engine::Log::error("'{}' has nowhere to put a trophy: no object is tagged '{}'", object().path(), parentTag);
    return;
  }
  engine::Object& copy = engine().instantiate(*trophies[static_cast<size_t>(place - 1)], parent);
  copy.transform().setLocalScale(trophyScale);
  copy.transform().setLocalPosition({100.0f, 100.0f, 100.0f});
  copy.setActive(true);
  follow(copy.get<ScreenPlacement>());
}

void StatTrophy::follow(ScreenPlacement* placement) {
  trophy_ = placement;
  // The weak lifetime guards the raw pointer: once the trophy's object is destroyed, trophy()
  // returns null and the frame update does nothing.
  trophyAlive_ = placement ? placement->object().lifetime() : std::weak_ptr<void>();
}

void StatTrophy::lateUpdate() {
  ScreenPlacement* t = trophy();
  if (!t) return;
  glm::vec2 point;
  if (const engine::RectTransform* rect = object().rectTransform()) {
    point = ScreenPlacement::screenPointOf(*rect);
  } else if (engine::Camera* cam = ScreenPlacement::mainCamera(engine())) {
    point = glm::vec2(cam->worldToScreenPoint(object().transform().position()));
  } else {
    // With neither a rectangle nor a main camera there is no screen point, so the trophy's
    // placement is left as it was.
    return;
  }
  t->X(point.x);
  t->Y(point.y);
}

void StatTrophy::remap(const engine::CloneContext& ctx) {
  for (engine::Object*& o : trophies) o = ctx.map(o);
  // A copy of this object starts without a trophy; otherwise it and the original would both steer
  // the same one.
  trophy_ = nullptr;
  trophyAlive_.reset();
}

}  // namespace atlas
