#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

// A user-interface rectangle: anchored to a part of its parent's rectangle (anchorMin..anchorMax, as
// fractions of the parent's width and height), placed by its pivot at anchoredPosition from the anchor
// point, sized by sizeDelta beyond the anchors' span. Units are canvas units (the canvas's reference
// resolution, 1080 x 1920 on a portrait phone); a canvas's root rectangle covers the whole screen.
class RectTransform : public ComponentT<RectTransform> {
 public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // Current width and height.
  glm::vec2 size() const;
  // The rectangle in its own space (the pivot at the origin): lower-left corner and size.
  glm::vec2 rectMin() const { return -size() * effectivePivot(); }
  // The pivot in use: a canvas's own rectangle always has its origin at the lower-left corner of the
  // screen, whatever its pivot field says.
  glm::vec2 effectivePivot() const;
  // Moves the lower-left / upper-right edge to `offset` from the lower-left / upper-right anchor,
  // keeping the other edge.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void setOffsetMin(glm::vec2 offset);
  void setOffsetMax(glm::vec2 offset);
  // Sets a fixed size whatever the anchors (sizeDelta without the anchors' span).
  void setSize(glm::vec2 s);
  // Anchors spanning the whole parent, no offsets.
  void stretch();

  // The pivot's position in the parent's space (the parent's pivot at the origin), the z of the
  // transform kept apart.
  glm::vec3 localPivotPosition() const;
  void setLocalPivotPosition(const glm::vec3& p);

  // The canvas this rectangle is drawn on (the nearest Canvas up the hierarchy), or null.
  Canvas* canvas() const;
  // Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
  void worldCorners(glm::vec2 out[4]) const;
  // True when the canvas point lies inside the rectangle (scale and rotation of every ancestor applied).
  bool contains(glm::vec2 canvasPoint) const;

 protected:
  void attached() override;

 private:
  friend class Canvas;
  glm::vec2 parentSize() const;
  float z_ = 0.0f;
  Canvas* ownCanvas_ = nullptr;  // the canvas on this same object, if it is a canvas's root
};

}  // namespace engine
