// Paints the livery sheet and the outfit sheet of Atlas Race: 512 x 512 pictures of 3 x 3 cells, the
// top two rows holding six designs each. Each design's areas are painted exactly where the models'
// texture coordinates land once the game has moved them to that design's cell, so this program and
// the models read one layout (game/art/LiverySheet.h, game/art/OutfitSheet.h).
//
//   art-textures OUT_DIR      writes OUT_DIR/Liveries.png and OUT_DIR/Outfits.png
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/art/LiverySheet.h"
#include "game/art/OutfitSheet.h"
#include "game/art/Palette.h"

namespace {

using atlas::art::UvRect;
namespace sheet = atlas::art::sheet;
namespace palette = atlas::art::palette;
using glm::vec2;
using glm::vec4;

constexpr int kSize = 512;
constexpr int kSamples = 4;  // per pixel and axis, so the edges of stripes and dots stay smooth
constexpr int kPad = 3;      // pixels painted beyond an area, for the filtering at its edge

// A colour for a point of an area, in the area's own coordinates (0 to 1 both ways, t up).
using Pattern = std::function<vec4(vec2)>;

class Sheet {
 public:
  Sheet() : pixels_(static_cast<size_t>(kSize) * kSize, vec4(0.9f, 0.91f, 0.93f, 1.0f)) {}

  // The whole cell of design c (its true third of the picture) in one colour.
  void fillCell(int c, vec4 color) {
    const int col = c % sheet::kColumns, row = c / sheet::kColumns;
    for (int y = row * kSize / sheet::kRows; y < (row + 1) * kSize / sheet::kRows; ++y)
      for (int x = col * kSize / sheet::kColumns; x < (col + 1) * kSize / sheet::kColumns; ++x) at(x, y) = color;
  }

  // An area of design c: where `local` lies in the top-left cell, moved by the game's offset for c.
  void paintArea(int c, UvRect local, const Pattern& pattern) {
    const UvRect r = sheet::inTopLeftCell(local);
    const vec2 lo = r.min + sheet::cellOffset(c), hi = r.max + sheet::cellOffset(c);
    const int x0 = static_cast<int>(std::floor(lo.x * kSize)) - kPad,
              x1 = static_cast<int>(std::ceil(hi.x * kSize)) + kPad;
    const int y0 = static_cast<int>(std::floor((1.0f - hi.y) * kSize)) - kPad;
    const int y1 = static_cast<int>(std::ceil((1.0f - lo.y) * kSize)) + kPad;
    for (int y = std::max(y0, 0); y < std::min(y1, kSize); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, kSize); ++x) {
        vec4 sum(0.0f);
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            const vec2 uv((static_cast<float>(x) + (sx + 0.5f) / kSamples) / kSize,
                          1.0f - (static_cast<float>(y) + (sy + 0.5f) / kSamples) / kSize);
            sum += pattern(glm::clamp((uv - lo) / (hi - lo), vec2(0.0f), vec2(1.0f)));
          }
        at(x, y) = sum / static_cast<float>(kSamples * kSamples);
      }
  }

  bool write(const std::filesystem::path& file) const {
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i)
      for (int k = 0; k < 4; ++k)
        rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(pixels_[i][k], 0.0f, 1.0f) * 255.0f));
    return stbi_write_png(file.string().c_str(), kSize, kSize, 4, rgba.data(), kSize * 4) != 0;
  }

 private:
  vec4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * kSize + x]; }
  std::vector<vec4> pixels_;
};

// Patterns, each of a base colour and an accent. `aspect` is an area's width over its height on the
// model (a wing is far wider than deep), so that squares and dots come out round where they are worn.
Pattern plain(vec4 base) {
  return [=](vec2) { return base; };
}
Pattern chequer(vec4 base, vec4 accent, int rows, float aspect) {
  const float columns = std::max(1.0f, std::round(static_cast<float>(rows) * aspect));
  return [=](vec2 p) {
    const auto i = static_cast<int>(std::floor(p.x * columns)), j = static_cast<int>(std::floor(p.y * rows));
    return (i + j) % 2 ? accent : base;
  };
}
// Bands across t (rings round a chest), or across s mirrored about the middle (upright stripes that
// match on both wings).
Pattern stripes(vec4 base, vec4 accent, int count, bool acrossT) {
  return [=](vec2 p) {
    const float f = (acrossT ? p.y : std::abs(p.x - 0.5f) * 2.0f) * static_cast<float>(count);
    return f - std::floor(f) < 0.5f ? accent : base;
  };
}
Pattern diagonal(vec4 base, vec4 accent, int count, float aspect) {
  return [=](vec2 p) {
    const float f = (p.x * aspect + p.y) * static_cast<float>(count) / (aspect + 1.0f);
    return f - std::floor(f) < 0.4f ? accent : base;
  };
}
// Dots in rows, every other row shifted by half a step like a polka-dot cloth.
Pattern dots(vec4 base, vec4 accent, int rows, float aspect, float radius) {
  return [=](vec2 p) {
    vec2 g(p.x * aspect * static_cast<float>(rows), p.y * static_cast<float>(rows));
    if (static_cast<int>(std::floor(g.y)) % 2) g.x += 0.5f;
    return glm::length(g - glm::floor(g) - 0.5f) < radius ? accent : base;
  };
}
// The tips of the wings (both ends of s) in their own pattern over the main one.
Pattern tipped(Pattern main, Pattern tips, float width) {
  return [=](vec2 p) { return p.x < width || p.x > 1.0f - width ? tips(p) : main(p); };
}
// A band along the middle of t (a wide stripe along the wings).
Pattern banded(Pattern main, vec4 band, float from, float to) {
  return [=](vec2 p) { return p.y > from && p.y < to ? band : main(p); };
}

struct Design {
  vec4 base;
  Pattern pattern, trim;
};

constexpr vec4 kTeal{0.16f, 0.70f, 0.70f, 1.0f};
constexpr vec4 kTangerine{0.95f, 0.42f, 0.10f, 1.0f};
constexpr vec4 kNavy{0.20f, 0.27f, 0.50f, 1.0f};
constexpr vec4 kDenim{0.31f, 0.47f, 0.72f, 1.0f};
constexpr vec4 kKhaki{0.80f, 0.70f, 0.48f, 1.0f};
constexpr vec4 kOlive{0.45f, 0.55f, 0.30f, 1.0f};
constexpr vec4 kBrown{0.50f, 0.34f, 0.24f, 1.0f};

// The wings' span over their depth.
constexpr float kWing = 4.3f;

std::vector<Design> liveries() {
  using namespace palette;
  return {
      {kRed, tipped(plain(kRed), chequer(kWhite, kCharcoal, 4, kWing), 0.16f), plain(kRed)},
      {kBlue, stripes(kBlue, kYellow, 3, false), plain(kYellow)},
      {kGreen, dots(kGreen, kWhite, 3, kWing, 0.3f), plain(kGreen)},
      {kYellow, diagonal(kYellow, kTangerine, 14, kWing), plain(kTangerine)},
      {kPurple, chequer(kPurple, kPink, 3, kWing), plain(kPink)},
      {kOrange, tipped(banded(plain(kOrange), kWhite, 0.38f, 0.62f), plain(kTeal), 0.14f), plain(kTeal)},
  };
}

// For the outfits, `pattern` dresses the top and `trim` the trousers.
std::vector<Design> outfits() {
  using namespace palette;
  return {
      {kRed, stripes(kWhite, kRed, 6, true), plain(kNavy)},
      {kYellow, chequer(kYellow, kTangerine, 5, 1.0f), plain(kDenim)},
      {kTeal, dots(kTeal, kWhite, 5, 1.0f, 0.25f), plain(kKhaki)},
      {kPurple, banded(plain(kPurple), kPink, 0.45f, 0.65f), plain(kCharcoal)},
      {kOrange, stripes(kOrange, kWhite, 5, false), plain(kOlive)},
      {kGreen, chequer(kWhite, kGreen, 6, 1.0f), plain(kBrown)},
  };
}

bool make(const std::filesystem::path& file, const std::vector<Design>& designs, UvRect patternArea, UvRect trimArea) {
  Sheet s;
  for (int c = 0; c < sheet::kDesigns; ++c) {
    s.fillCell(c, designs[c].base);
    s.paintArea(c, patternArea, designs[c].pattern);
    s.paintArea(c, trimArea, designs[c].trim);
  }
  if (!s.write(file)) {
    std::fprintf(stderr, "art-textures: cannot write %s\n", file.string().c_str());
    return false;
  }
  std::printf("%s\n", file.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  namespace livery = atlas::art::livery;
  namespace outfit = atlas::art::outfit;
  const bool ok = make(out / "Liveries.png", liveries(), livery::kPattern, livery::kTrim) &&
                  make(out / "Outfits.png", outfits(), outfit::kTop, outfit::kTrousers);
  return ok ? 0 : 1;
}
