#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label, UTF-8. Lines break at "\n" and, with wrap, at spaces to fit the width; with
// minFontSize above 0 the size shrinks (down to it) until the text fits the rectangle.
class Text : public Graphic {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  std::string text;
  float fontSize = 48.0f;
  float minFontSize = 0.0f;
  bool bold = false;
  bool wrap = true;
  Align alignment = Align::Center;
  // A dark rim around the letters, in canvas units; 0 for none.
  float outlineWidth = 0.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

  Text() { raycastTarget = false; }
  std::unique_ptr<Component> clone() const override { return std::make_unique<Text>(*this); }
};

}  // namespace engine
