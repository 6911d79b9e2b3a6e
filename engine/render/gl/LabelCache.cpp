#include "engine/render/gl/LabelCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/Fonts.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {
namespace {

int measure(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy breaking at spaces; a word longer than the box stays whole on its own line.
void breakParagraph(TTF_Font* font, const std::string& para, bool wrap, int boxWidth, TextLayout& out) {
  if (!wrap || boxWidth <= 0) {
    out.lines.push_back(para);
    return;
  }
  std::string line;
  size_t i = 0;
  while (i <= para.size()) {
    size_t space = para.find(' ', i);
    if (space == std::string::npos) space = para.size();
    const std::string word = para.substr(i, space - i);
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && measure(font, candidate) > boxWidth) {
      out.lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    i = space + 1;
  }
  out.lines.push_back(line);
}

TextLayout layoutAt(TTF_Font* font, const std::string& text, int pixels, bool wrap, int boxWidth) {
  TextLayout l;
  l.pixelSize = pixels;
  l.lineHeight = TTF_FontLineSkip(font);
  size_t from = 0;
  while (true) {
    const size_t nl = text.find('\n', from);
    breakParagraph(font, text.substr(from, nl == std::string::npos ? std::string::npos : nl - from), wrap, boxWidth, l);
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  for (const std::string& line : l.lines) {
    l.widths.push_back(measure(font, line));
    l.width = std::max(l.width, l.widths.back());
  }
  return l;
}

bool fits(const TextLayout& l, glm::ivec2 box) { return l.width <= box.x && l.height() <= box.y; }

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

TextLayout layoutText(Fonts& fonts, const std::string& text, bool bold, int pixels, int minPixels, bool wrap,
                      glm::ivec2 box) {
  TTF_Font* font = fonts.get(bold, pixels);
  if (!font) return {};
  TextLayout best = layoutAt(font, text, pixels, wrap, box.x);
  if (minPixels <= 0 || minPixels >= pixels || fits(best, box)) return best;
  // The largest size that fits, by bisection: layouts get smaller as the size does.
  int lo = minPixels, hi = pixels - 1;
  TextLayout smallest = layoutAt(fonts.get(bold, lo), text, lo, wrap, box.x);
  if (!fits(smallest, box)) return smallest;
  best = smallest;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    TextLayout l = layoutAt(fonts.get(bold, mid), text, mid, wrap, box.x);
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

const LabelCache::Label& LabelCache::get(const Text& text, float scale, glm::ivec2 box) {
  Key key;
  key.text = text.text;
  key.pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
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
  const Key& k = e.key;
  const int o = k.outline;
  const TextLayout layout =
      layoutText(fonts_, k.text, k.bold, k.pixels, k.minPixels, k.wrap, k.box - glm::ivec2(2 * o));
  TTF_Font* font = layout.lineHeight > 0 ? fonts_.get(k.bold, layout.pixelSize) : nullptr;
  const int column = alignColumn(k.align);
  const int w = std::max(layout.width + 2 * o, 1), h = std::max(layout.height() + 2 * o, 1);
  auto lineX = [&](size_t i) { return o + (layout.width - layout.widths[i]) * column / 2; };
  e.label.size = {w, h};
  if (layout.lines.empty()) {
    e.label.caret = {o, o, o};
  } else {
    const size_t last = layout.lines.size() - 1;
    const int top = h - o - static_cast<int>(last) * layout.lineHeight;
    e.label.caret = {lineX(last) + layout.widths[last], top - layout.lineHeight, top};
  }

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!canvas) return;
  SDL_FillRect(canvas, nullptr, 0);
  auto drawLines = [&](SDL_Color color, int outline, int shift, SDL_BlendMode mode) {
    TTF_SetFontOutline(font, outline);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      if (layout.lines[i].empty()) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), color);
      if (!glyphs) continue;
      SDL_SetSurfaceBlendMode(glyphs, mode);
      SDL_Rect at{lineX(i) - o + shift, static_cast<int>(i) * layout.lineHeight + shift, glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, canvas, &at);
      SDL_FreeSurface(glyphs);
    }
    TTF_SetFontOutline(font, 0);
  };
  if (font) {
    const SDL_Color fill{k.color.r, k.color.g, k.color.b, 255};
    if (o > 0) {
      // The rim first, the letters over it; rims of neighbouring lines may overlap, so both blend.
      drawLines({k.outlineColor.r, k.outlineColor.g, k.outlineColor.b, 255}, o, 0, SDL_BLENDMODE_BLEND);
      drawLines(fill, 0, o, SDL_BLENDMODE_BLEND);
    } else {
      drawLines(fill, 0, 0, SDL_BLENDMODE_NONE);
    }
  }
  if (e.label.texture) gl_.DeleteTextures(1, &e.label.texture);
  SDL_LockSurface(canvas);
  e.label.texture = uploadTexture(gl_, w, h, static_cast<const uint8_t*>(canvas->pixels), canvas->pitch, true);
  SDL_UnlockSurface(canvas);
  SDL_FreeSurface(canvas);
}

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
