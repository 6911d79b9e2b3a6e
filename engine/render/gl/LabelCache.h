#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlApi.h"
#include "engine/ui/Text.h"

namespace engine::gl {

class Fonts;

// The lines of a label once broken to fit its rectangle, at the size that fits.
struct TextLayout {
  int pixelSize = 0;
  int lineHeight = 0;
  std::vector<std::string> lines;
  std::vector<int> widths;
  int width = 0;  // of the widest line
  int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

// Breaks `text` at "\n" and, with wrap, at spaces to fit `boxWidth`; with minPixels above 0 the size
// goes down (not below minPixels) until the text fits the box.
TextLayout layoutText(const Fonts& fonts, const std::string& text, bool bold, int pixels, int minPixels, bool wrap,
                      glm::ivec2 box);

// Text labels drawn into textures. A label is drawn again only when its text, size, colours, style or
// box change; fading it (its opacity) is left to the shader and costs nothing.
class LabelCache {
 public:
  struct Label {
    GLuint texture = 0;
    glm::ivec2 size{0};  // pixels
    // The end of the text (for a caret): x, and the bottom and top of the last line, in pixels from the
    // texture's lower-left corner.
    glm::ivec3 caret{0};
    int revision = 0;      // how many times it was drawn
    uint64_t drawing = 0;  // which drawing of any label its texture holds: each one is new
  };

  LabelCache(const Api& gl, const Fonts& fonts) : gl_(gl), fonts_(fonts) {}
  ~LabelCache();
  LabelCache(const LabelCache&) = delete;
  LabelCache& operator=(const LabelCache&) = delete;

  // The label for `text` drawn at `scale` pixels per canvas unit into a box of `box` pixels.
  const Label& get(const Text& text, float scale, glm::ivec2 box);
  // The label last drawn for `text`, or null.
  const Label* find(const Text& text) const {
    auto it = labels_.find(&text);
    return it == labels_.end() ? nullptr : &it->second.label;
  }
  // Forgets labels whose Text has not been drawn since the last call.
  void sweep();

 private:
  struct Key {
    std::string text;
    int pixels = 0, minPixels = 0, outline = 0;
    glm::u8vec3 color{0}, outlineColor{0};
    bool bold = false, wrap = false;
    Text::Align align = Text::Align::Center;
    glm::ivec2 box{0};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    Label label;
    bool used = false;
  };
  void render(Entry& e);

  const Api& gl_;
  const Fonts& fonts_;
  std::unordered_map<const Text*, Entry> labels_;
  uint64_t drawings_ = 0;
};

}  // namespace engine::gl
