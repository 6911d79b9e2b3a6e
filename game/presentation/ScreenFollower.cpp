#include "game/presentation/ScreenFollower.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace atlas {

void ScreenFollower::lateUpdate() {
  engine::RectTransform* rt = object().rectTransform();
  engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!rt || !canvas || !target || !camera) return;
  const bool cameraOn = camera->isActiveAndEnabled() && target->activeInHierarchy();
  const glm::vec3 screen = camera->worldToScreenPoint(target->transform().position() + worldOffset);
  const bool visible = cameraOn && screen.z > camera->nearClipPlane;
  if (visual && visual->activeSelf() != visible) visual->setActive(visible);
  if (!visible) return;
  const glm::vec2 p = canvas->screenToCanvas(glm::vec2(screen));
  // Placed in canvas space whatever the element's anchors: the pivot goes to the point.
  object().transform().setPosition({p.x, p.y, 0.0f});
}

void ScreenFollower::remap(const engine::CloneContext& ctx) {
  target = ctx.map(target);
  camera = ctx.map(camera);
  visual = ctx.map(visual);
}

}  // namespace atlas
