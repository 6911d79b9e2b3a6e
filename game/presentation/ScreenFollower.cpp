#include "game/presentation/ScreenFollower.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace atlas {

void ScreenFollower::created() {
  if (engine::RectTransform* rt = object().rectTransform()) canvas_ = rt->canvas();
}

void ScreenFollower::lateUpdate() {
  if (!canvas_ || !target || !camera) return;
  bool visible = camera->isActiveAndEnabled() && target->activeInHierarchy();
  glm::vec3 screen(0.0f);
  if (visible) {
    screen = camera->worldToScreenPoint(target->transform().position() + worldOffset);
    visible = screen.z > camera->nearClipPlane;
  }
  if (visual && visual->activeSelf() != visible) visual->setActive(visible);
  if (!visible) return;
  engine::Canvas* canvas = canvas_;
  const glm::vec2 p = canvas->screenToCanvas(glm::vec2(screen));
  // Placed in canvas space whatever the element's anchors: the pivot goes to the point. Right under the
  // canvas (the usual case) canvas space is the parent's space, so no matrix is needed.
  if (object().parent() == &canvas->object()) {
    object().rectTransform()->setLocalPivotPosition({p.x, p.y, 0.0f});
  } else {
    object().transform().setPosition({p.x, p.y, 0.0f});
  }
}

void ScreenFollower::remap(const engine::CloneContext& ctx) {
  target = ctx.map(target);
  camera = ctx.map(camera);
  visual = ctx.map(visual);
  canvas_ = nullptr;
}

}  // namespace atlas
