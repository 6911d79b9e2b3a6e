#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::gl {

// A label drawn into memory: RGBA bytes, the top row first, colours not premultiplied by alpha.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// One line of a label and where its letters start: the top-left corner of the line, in pixels from the
// bitmap's top-left corner (the rim, if any, reaches `outline` pixels beyond it).
struct PlacedLine {
  std::string_view text;
  glm::ivec2 at{0};
};

// How the lines of a label are drawn.
struct LabelStyle {
  bool bold = false;
  int pixels = 1;  // the size of the letters (the em), in pixels
  glm::u8vec3 color{0};
  int outline = 0;  // the width of the rim around the letters, in pixels; 0 for none
  glm::u8vec3 outlineColor{0};
};

// The game's type: Noto Sans regular and bold (every Turkish letter is in it), from the asset folder's
// "fonts", or from Debian's Noto fonts when the folder has none. Letters are drawn by stb_truetype, the
// same way on the desktop and in the browser; a rim is the letters widened by a distance field, round at
// every corner.
class Fonts {
 public:
  explicit Fonts(const std::filesystem::path& assetRoot);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // False when no font could be opened (logged once): labels are then empty.
  bool ok() const { return regular_ || bold_; }
  // Where the regular face was found; empty when none was.
  const std::filesystem::path& regularFile() const { return regularFile_; }
  // True when the face has a letter for the code point (and does not fall back to the empty box).
  bool hasGlyph(bool bold, char32_t codePoint) const;
  // The distance between the tops of two lines at `pixels`.
  int lineHeight(bool bold, int pixels) const;
  // The width in pixels of one line of UTF-8 text at `pixels`.
  int measure(bool bold, int pixels, std::string_view line) const;
  // The lines drawn into a bitmap of `size` pixels: the rims of every line first, the letters over them.
  Bitmap draw(const std::vector<PlacedLine>& lines, glm::ivec2 size, const LabelStyle& style) const;

 private:
  struct Face;
  const Face* face(bool bold) const;
  std::unique_ptr<Face> open(const char* fileName, std::filesystem::path& found) const;

  std::filesystem::path assetRoot_;
  std::filesystem::path regularFile_, boldFile_;
  std::unique_ptr<Face> regular_, bold_;
};

}  // namespace engine::gl
