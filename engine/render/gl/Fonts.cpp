#include "engine/render/gl/Fonts.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

const char* kSystemFonts = "/usr/share/fonts/truetype/noto";
constexpr char32_t kReplacement = 0xFFFD;
// The distance field of a rim: the value on the letters' edge, and how far beyond the rim it reaches.
constexpr int kEdgeValue = 180;
constexpr int kRimMargin = 1;

// The next code point of UTF-8 text at `i`, moving `i` past it; a broken sequence reads as U+FFFD.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return kReplacement;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  return c;
}

// Coverage (0..255) over a bitmap; where letters overlap the larger value counts.
struct Coverage {
  glm::ivec2 size;
  std::vector<uint8_t> values;
  explicit Coverage(glm::ivec2 s) : size(s), values(static_cast<size_t>(s.x) * static_cast<size_t>(s.y), 0) {}
  void put(glm::ivec2 at, glm::ivec2 extent, const uint8_t* src) {
    for (int y = std::max(0, -at.y); y < extent.y && at.y + y < size.y; ++y)
      for (int x = std::max(0, -at.x); x < extent.x && at.x + x < size.x; ++x) {
        uint8_t& d =
            values[static_cast<size_t>(at.y + y) * static_cast<size_t>(size.x) + static_cast<size_t>(at.x + x)];
        d = std::max(d, src[y * extent.x + x]);
      }
  }
};

}  // namespace

// One typeface read from its file.
struct Fonts::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascender = 0, descender = 0, lineGap = 0;  // font units

  float scale(int pixels) const {
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixels, 1)));
  }
  // The baseline's distance from the top of a line, and the line's height, both rounded up.
  int ascent(int pixels) const { return static_cast<int>(std::ceil(static_cast<float>(ascender) * scale(pixels))); }
  int lineHeight(int pixels) const {
    return static_cast<int>(std::ceil(static_cast<float>(ascender - descender + lineGap) * scale(pixels)));
  }

  // Walks the letters of a line: `visit(glyph, x)` for each, with its pen position in whole pixels so
  // that letters sit on the pixel grid; returns the width of the line.
  template <class Visit>
  int walk(int pixels, std::string_view line, Visit&& visit) const {
    const float s = scale(pixels);
    float pen = 0.0f;
    int previous = 0;
    for (size_t i = 0; i < line.size();) {
      const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(nextCodePoint(line, i)));
      if (previous) pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&info, previous, glyph)) * s;
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
      visit(glyph, static_cast<int>(std::lround(pen)));
      pen += std::round(static_cast<float>(advance) * s);
      previous = glyph;
    }
    return static_cast<int>(std::lround(pen));
  }

  // The letters of a line, antialiased.
  void letters(int pixels, const PlacedLine& line, Coverage& out) const {
    const float s = scale(pixels);
    const int baseline = line.at.y + ascent(pixels);
    std::vector<uint8_t> glyphPixels;
    walk(pixels, line.text, [&](int glyph, int x) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphBitmapBox(&info, glyph, s, s, &x0, &y0, &x1, &y1);
      const glm::ivec2 extent(x1 - x0, y1 - y0);
      if (extent.x <= 0 || extent.y <= 0) return;
      glyphPixels.assign(static_cast<size_t>(extent.x) * static_cast<size_t>(extent.y), 0);
      stbtt_MakeGlyphBitmap(&info, glyphPixels.data(), extent.x, extent.y, extent.x, s, s, glyph);
      out.put({line.at.x + x + x0, baseline + y0}, extent, glyphPixels.data());
    });
  }

  // The letters of a line widened by `width` pixels all round, from each letter's distance field.
  void rim(int pixels, int width, const PlacedLine& line, Coverage& out) const {
    const float s = scale(pixels);
    const int baseline = line.at.y + ascent(pixels);
    const float perPixel = static_cast<float>(kEdgeValue) / static_cast<float>(width + kRimMargin);
    std::vector<uint8_t> widened;
    walk(pixels, line.text, [&](int glyph, int x) {
      int w = 0, h = 0, xoff = 0, yoff = 0;
      unsigned char* field =
          stbtt_GetGlyphSDF(&info, s, glyph, width + kRimMargin, kEdgeValue, perPixel, &w, &h, &xoff, &yoff);
      if (!field) return;
      widened.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
      for (size_t k = 0; k < widened.size(); ++k) {
        // The field's value grows inwards; half a pixel either side of `width` outside the edge is the rim's
        // antialiased border.
        const float inside = (static_cast<float>(field[k]) - static_cast<float>(kEdgeValue)) / perPixel;
        widened[k] = static_cast<uint8_t>(
            std::lround(std::clamp(inside + static_cast<float>(width) + 0.5f, 0.0f, 1.0f) * 255.0f));
      }
      stbtt_FreeSDF(field, nullptr);
      out.put({line.at.x + x + xoff, baseline + yoff}, {w, h}, widened.data());
    });
  }
};

Fonts::Fonts(const std::filesystem::path& assetRoot) : assetRoot_(assetRoot) {
  regular_ = open("NotoSans-Regular.ttf", regularFile_);
  bold_ = open("NotoSans-Bold.ttf", boldFile_);
  if (!ok()) Log::error("No font found in {}/fonts or {}: text is not drawn", assetRoot_.string(), kSystemFonts);
}

Fonts::~Fonts() = default;

std::unique_ptr<Fonts::Face> Fonts::open(const char* fileName, std::filesystem::path& found) const {
  for (const std::filesystem::path& dir : {assetRoot_ / "fonts", std::filesystem::path(kSystemFonts)}) {
    const std::filesystem::path file = dir / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    auto face = std::make_unique<Face>();
    std::ifstream in(file, std::ios::binary);
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset >= 0 && stbtt_InitFont(&face->info, face->data.data(), offset)) {
      stbtt_GetFontVMetrics(&face->info, &face->ascender, &face->descender, &face->lineGap);
      found = file;
      return face;
    }
    Log::warning("The font {} cannot be read", file.string());
  }
  return nullptr;
}

const Fonts::Face* Fonts::face(bool bold) const {
  if (bold && bold_) return bold_.get();
  return regular_ ? regular_.get() : bold_.get();
}

bool Fonts::hasGlyph(bool bold, char32_t codePoint) const {
  const Face* f = face(bold);
  return f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(codePoint)) != 0;
}

int Fonts::lineHeight(bool bold, int pixels) const {
  const Face* f = face(bold);
  return f ? f->lineHeight(pixels) : 0;
}

int Fonts::measure(bool bold, int pixels, std::string_view line) const {
  const Face* f = face(bold);
  return f && !line.empty() ? f->walk(pixels, line, [](int, int) {}) : 0;
}

Bitmap Fonts::draw(const std::vector<PlacedLine>& lines, glm::ivec2 size, const LabelStyle& style) const {
  Bitmap out;
  out.width = std::max(size.x, 1);
  out.height = std::max(size.y, 1);
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  const Face* f = face(style.bold);
  if (!f) return out;
  Coverage fill({out.width, out.height});
  for (const PlacedLine& l : lines) f->letters(style.pixels, l, fill);
  if (style.outline <= 0) {
    for (size_t k = 0; k < fill.values.size(); ++k) {
      uint8_t* p = &out.rgba[k * 4];
      p[0] = style.color.r;
      p[1] = style.color.g;
      p[2] = style.color.b;
      p[3] = fill.values[k];
    }
    return out;
  }
  Coverage rim({out.width, out.height});
  for (const PlacedLine& l : lines) f->rim(style.pixels, style.outline, l, rim);
  // The letters over their rim ("over" blending of straight colours).
  const glm::vec3 letter(style.color), edge(style.outlineColor);
  for (size_t k = 0; k < fill.values.size(); ++k) {
    const float a = static_cast<float>(fill.values[k]) / 255.0f;
    const float r = static_cast<float>(rim.values[k]) / 255.0f;
    const float alpha = a + r * (1.0f - a);
    if (alpha <= 0.0f) continue;
    const glm::vec3 c = (letter * a + edge * (r * (1.0f - a))) / alpha;
    uint8_t* p = &out.rgba[k * 4];
    p[0] = static_cast<uint8_t>(std::lround(c.r));
    p[1] = static_cast<uint8_t>(std::lround(c.g));
    p[2] = static_cast<uint8_t>(std::lround(c.b));
    p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
  }
  return out;
}

}  // namespace engine::gl
