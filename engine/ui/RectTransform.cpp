/*
 * Computes a rectangle's size and position from its anchors, pivot and offsets at each call, so a
 * change to a parent's rectangle shows in its children without a layout pass. The climb through
 * the parents ends at a canvas's own rectangle, which takes the canvas's size, or at a parent
 * without a rectangle, which counts as zero size. Corners and hit tests then go through the
 * object's world matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::attached() {
  object().rect_ = this;
  ownCanvas_ = object().get<Canvas>();
}

glm::vec2 RectTransform::parentSize() const {
  const Object* p = object().parent();
  if (!p) return glm::vec2(0.0f);
  if (const RectTransform* pr = p->rectTransform()) return pr->size();
  return glm::vec2(0.0f);
}

glm::vec2 RectTransform::effectivePivot() const { return ownCanvas_ ? glm::vec2(0.0f) : pivot; }

glm::vec2 RectTransform::size() const {
  if (ownCanvas_) return ownCanvas_->size();
  // Anchors 0 to 1 in a parent 1080 wide with sizeDelta -40 give 1040; with equal anchors
  // sizeDelta alone is the size.
  return parentSize() * (anchorMax - anchorMin) + sizeDelta;
}

glm::vec3 RectTransform::localPivotPosition() const {
  if (ownCanvas_) return {0.0f, 0.0f, z_};
  const Object* p = object().parent();
  const RectTransform* pr = p ? p->rectTransform() : nullptr;
  if (!pr) return {anchoredPosition, z_};
  const glm::vec2 ps = pr->size();
  const glm::vec2 parentMin = -ps * pr->effectivePivot();
  // The pivot also picks the point between the anchors: parent 1080 wide, its pivot 0.5, anchors 0
  // and 1, own pivot 0.5 give -540 + 1080 * 0.5 = 0.
  const glm::vec2 anchorPoint = parentMin + ps * (anchorMin + (anchorMax - anchorMin) * pivot);
  return {anchorPoint + anchoredPosition, z_};
}

void RectTransform::setLocalPivotPosition(const glm::vec3& p) {
  const glm::vec3 now = localPivotPosition();
  anchoredPosition += glm::vec2(p) - glm::vec2(now);
  z_ = p.z;
}

void RectTransform::setOffsetMin(glm::vec2 value) {
  const glm::vec2 offset = value - offsetMin();
  // With pivot 0.5, sizeDelta 100 and position 0, offsetMin is -50. Setting -70 makes offset -20,
  // sizeDelta 120 and position -10, and offsetMax stays 50.
  sizeDelta -= offset;
  anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMax(glm::vec2 value) {
  const glm::vec2 offset = value - offsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
}

void RectTransform::setSize(glm::vec2 s) { sizeDelta = s - parentSize() * (anchorMax - anchorMin); }

void RectTransform::stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  sizeDelta = glm::vec2(0.0f);
  anchoredPosition = glm::vec2(0.0f);
}

Canvas* RectTransform::canvas() const {
  for (const Object* o = &object(); o; o = o->parent())
    if (const RectTransform* r = o->rectTransform(); r && r->ownCanvas_) return r->ownCanvas_;
  return nullptr;
}

void RectTransform::worldCorners(glm::vec2 out[4]) const {
  const glm::mat4 m = object().transform().localToWorld();
  const glm::vec2 lo = rectMin();
  const glm::vec2 hi = lo + size();
  const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
}

bool RectTransform::contains(glm::vec2 canvasPoint) const {
  const glm::mat4 m = object().transform().localToWorld();
  // A rectangle scaled to nothing covers nothing (and has no inverse).
  if (glm::abs(glm::determinant(glm::mat2(m))) < 1e-12f) return false;
  const glm::mat4 inv = glm::inverse(m);
  // In local space even a rotated rectangle has plain bounds; its edges count as inside.
  const glm::vec2 p = glm::vec2(inv * glm::vec4(canvasPoint, 0.0f, 1.0f));
  const glm::vec2 lo = rectMin();
  const glm::vec2 hi = lo + size();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

}  // namespace engine
