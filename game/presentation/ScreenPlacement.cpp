/*
 * Moves an object by turning a screen point and a depth into a world position. The setters store a
 * coordinate and call Move, which takes its camera from camera() and its depth from the setting or
 * from CamDist.
 */
#include "game/presentation/ScreenPlacement.h"

#include <nlohmann/json.hpp>

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace atlas {

engine::Camera* ScreenPlacement::mainCamera(engine::Engine& e) {
  if (engine::Object* tagged = e.findWithTag("MainCamera"))
    if (auto* c = tagged->get<engine::Camera>(); c && c->isActiveAndEnabled()) return c;
  // An inactive tagged camera does not count, so the search falls back to the roots in order.
  for (engine::Object* root : e.roots()) {
    std::vector<engine::Camera*> cams;
    root->collect(cams);
    for (engine::Camera* c : cams)
      if (c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

glm::vec2 ScreenPlacement::screenPointOf(const engine::RectTransform& rect) {
  glm::vec2 corners[4];
  rect.worldCorners(corners);
  // Corners 0 and 2 are diagonal, so their midpoint is the centre.
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const engine::Canvas* canvas = rect.canvas();
  return canvas ? canvas->canvasToScreen(centre) : centre;
}

void ScreenPlacement::start() { camera(); }

engine::Camera* ScreenPlacement::camera() {
  // `cam` is public and may change at any time, so a new value gets its own lifetime watch before
  // the expiry test. That test avoids touching a destroyed camera through its old pointer.
  if (cam != bound_) {
    bound_ = cam;
    camAlive_ = cam ? cam->object().lifetime() : std::weak_ptr<void>();
  }
  if (!cam || camAlive_.expired()) {
    cam = bound_ = mainCamera(engine());
    camAlive_ = cam ? cam->object().lifetime() : std::weak_ptr<void>();
  }
  return cam;
}

void ScreenPlacement::X(float value) {
  x = value;
  Move();
}

void ScreenPlacement::Y(float value) {
  y = value;
  Move();
}

float ScreenPlacement::CamDist() {
  engine::Camera* c0 = camera();
  if (!c0) return depth;
  const engine::Transform& c = c0->object().transform();
  // An offset of (3, 0, 10) with forward (0, 0, 1) gives 10, not the longer straight-line
  // distance.
  return glm::dot(object().transform().position() - c.position(), c.forward());
}

void ScreenPlacement::Move() {
  engine::Camera* c = camera();
  // x and y stay stored, so a later Move can still use them.
  if (!c) return;
  const float d = manualDepth ? depth : CamDist();
  object().transform().setPosition(c->screenToWorldPoint({x, y, d}));
}

void ScreenPlacement::remap(const engine::CloneContext& ctx) {
  cam = ctx.map(cam);
  // Forces camera() to watch the mapped camera instead of the copied one.
  bound_ = nullptr;
}

void ScreenPlacement::inspect(nlohmann::json& out) const {
  out = {{"x", x}, {"y", y}, {"manualDepth", manualDepth}, {"depth", depth}};
}

}  // namespace atlas
