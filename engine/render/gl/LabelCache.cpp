/*
 * Breaks a Text's string into lines, draws them into a bitmap and keeps the result as a GL
 * texture, one for each Text address. LabelCache::get turns the settings into a Key in whole
 * pixels and calls render only when that Key differs from the stored one. render then goes through
 * layoutText, Fonts::draw and uploadTexture. get also marks the entry as used, and sweep drops the
 * entries left unmarked since the sweep before.
 */
#include "engine/render/gl/LabelCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/Fonts.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {
namespace {

// Greedy breaking at spaces; a word longer than the box stays whole on its own line.
void breakParagraph(const Fonts& fonts, bool bold, const std::string& para, bool wrap, int boxWidth, TextLayout& out) {
  if (!wrap || boxWidth <= 0) {
    out.lines.push_back(para);
    return;
  }
  std::string line;
  size_t i = 0;
  // The <= keeps a trailing space: for "a " the last round starts at i == 2, the length, and adds
  // an empty word, giving "a " again. Leading spaces are lost, because an empty word leaves the
  // line empty.
  while (i <= para.size()) {
    size_t space = para.find(' ', i);
    if (space == std::string::npos) space = para.size();
    const std::string word = para.substr(i, space - i);
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && fonts.measure(bold, out.pixelSize, candidate) > boxWidth) {
      out.lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    i = space + 1;
  }
  // Pushed even when empty, so a blank paragraph still takes up one line of height.
  out.lines.push_back(line);
}

TextLayout layoutAt(const Fonts& fonts, bool bold, const std::string& text, int pixels, bool wrap, int boxWidth) {
  TextLayout l;
  l.pixelSize = pixels;
  l.lineHeight = fonts.lineHeight(bold, pixels);
  size_t from = 0;
  while (true) {
    const size_t nl = text.find('\n', from);
    breakParagraph(fonts, bold, text.substr(from, nl == std::string::npos ? std::string::npos : nl - from), wrap,
                   boxWidth, l);
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  for (const std::string& line : l.lines) {
    l.widths.push_back(fonts.measure(bold, pixels, line));
    l.width = std::max(l.width, l.widths.back());
  }
  return l;
}

// A single word wider than the box fails this even with wrapping, which is what makes layoutText
// try smaller sizes.
bool fits(const TextLayout& l, glm::ivec2 box) { return l.width <= box.x && l.height() <= box.y; }

// The share of a line's spare width put on its left, in halves: 0, 1 or 2.
int alignColumn(Text::Align a) {
  switch (a) {
    case Text::Align::TopLeft:
    case Text::Align::Left:
    case Text::Align::BottomLeft:
      return 0;
    case Text::Align::Top:
    case Text::Align::Center:
    case Text::Align::Bottom:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

TextLayout layoutText(const Fonts& fonts, const std::string& text, bool bold, int pixels, int minPixels, bool wrap,
                      glm::ivec2 box) {
  if (!fonts.ok()) return {};
  TextLayout best = layoutAt(fonts, bold, text, pixels, wrap, box.x);
  if (minPixels <= 0 || minPixels >= pixels || fits(best, box)) return best;
  // The largest size that fits, by bisection: layouts get smaller as the size does.
  int lo = minPixels, hi = pixels - 1;
  // When even the smallest size is too big it is returned all the same, and the text runs past the
  // box.
  TextLayout smallest = layoutAt(fonts, bold, text, lo, wrap, box.x);
  if (!fits(smallest, box)) return smallest;
  best = smallest;
  while (lo < hi) {
    // Rounded up so that the search ends: with lo 10 and hi 11, mid is 11, while rounding down
    // would try 10 for ever. `best` is the layout at `lo` throughout.
    const int mid = (lo + hi + 1) / 2;
    TextLayout l = layoutAt(fonts, bold, text, mid, wrap, box.x);
    if (fits(l, box)) {
      best = std::move(l);
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

LabelCache::~LabelCache() {
  for (auto& [text, e] : labels_)
    if (e.label.texture) gl_.DeleteTextures(1, &e.label.texture);
}

// The reference stays good while other labels are added, but not past the sweep that erases this
// one.
const LabelCache::Label& LabelCache::get(const Text& text, float scale, glm::ivec2 box) {
  Key key;
  key.text = text.text;
  key.pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
  // 0 turns shrinking off, so a small positive minimum is held at 1 rather than rounded down to 0.
  key.minPixels = text.minFontSize > 0.0f ? std::max(1, static_cast<int>(std::lround(text.minFontSize * scale))) : 0;
  key.outline = text.outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale))) : 0;
  key.color = glm::u8vec3(glm::round(glm::clamp(glm::vec3(text.color), 0.0f, 1.0f) * 255.0f));
  key.outlineColor = glm::u8vec3(glm::round(glm::clamp(glm::vec3(text.outlineColor), 0.0f, 1.0f) * 255.0f));
  key.bold = text.bold;
  key.wrap = text.wrap;
  key.align = text.alignment;
  key.box = box;
  Entry& e = labels_[&text];
  e.used = true;
  if (e.label.revision == 0 || !(e.key == key)) {
    e.key = std::move(key);
    render(e);
  }
  return e.label;
}

void LabelCache::render(Entry& e) {
  ++e.label.revision;
  e.label.drawing = ++drawings_;
  const Key& k = e.key;
  const int o = k.outline;
  const TextLayout layout =
      layoutText(fonts_, k.text, k.bold, k.pixels, k.minPixels, k.wrap, k.box - glm::ivec2(2 * o));
  const int column = alignColumn(k.align);
  const int w = std::max(layout.width + 2 * o, 1), h = std::max(layout.height() + 2 * o, 1);
  // With a widest line of 100 and a line of 60, column 1 shifts the line by 20 and column 2 by 40,
  // on top of the rim.
  auto lineX = [&](size_t i) { return o + (layout.width - layout.widths[i]) * column / 2; };
  e.label.size = {w, h};
  if (layout.lines.empty()) {
    e.label.caret = {o, o, o};
  } else {
    const size_t last = layout.lines.size() - 1;
    // Measured upwards from the bottom edge: two lines of 20 with a rim of 2 give h = 44, so the
    // last line spans 2 to 22.
    const int top = h - o - static_cast<int>(last) * layout.lineHeight;
    e.label.caret = {lineX(last) + layout.widths[last], top - layout.lineHeight, top};
  }

  // These hold views into layout.lines, so the layout must stay unchanged until the drawing is
  // done. Empty lines are skipped, but keep their place through the index.
  std::vector<PlacedLine> lines;
  for (size_t i = 0; i < layout.lines.size(); ++i)
    if (!layout.lines[i].empty())
      lines.push_back({layout.lines[i], {lineX(i), o + static_cast<int>(i) * layout.lineHeight}});
  const Bitmap bitmap = fonts_.draw(lines, {w, h}, {k.bold, layout.pixelSize, k.color, o, k.outlineColor});
  if (e.label.texture) gl_.DeleteTextures(1, &e.label.texture);
  e.label.texture = uploadTexture(gl_, bitmap.width, bitmap.height, bitmap.rgba.data(), bitmap.width * 4, true);
}

// A label outlives the first sweep after its last use, which only clears its mark, and goes at the
// second.
void LabelCache::sweep() {
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (!it->second.used) {
      if (it->second.label.texture) gl_.DeleteTextures(1, &it->second.label.texture);
      it = labels_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine::gl
