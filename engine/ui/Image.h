#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

class Picture;

// A coloured rectangle, optionally showing a picture (tinted by the colour), optionally filled only in
// part: fillAmount 0..1 of the width (Horizontal), the height (Vertical) or a clockwise sweep from the
// top (Radial). cornerRadius rounds the corners (canvas units).
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };
  Picture* picture = nullptr;
  Fill fillMethod = Fill::None;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  float cornerRadius = 0.0f;
  // Offset (canvas units) and opacity of a soft drop shadow drawn under the image; 0 for none.
  glm::vec2 shadowOffset{0.0f};
  float shadowOpacity = 0.0f;

  std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }
};

}  // namespace engine
