#include "engine/render/gl/FrameDamage.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The most rectangles a frame is drawn again in: each draw is made once for each rectangle it reaches.
constexpr size_t kMostRects = 6;

PixelRect unite(const PixelRect& a, const PixelRect& b) { return {glm::min(a.lo, b.lo), glm::max(a.hi, b.hi)}; }

// Whether a and b come within `gap` pixels of each other.
bool near(const PixelRect& a, const PixelRect& b, int gap) {
  return a.lo.x <= b.hi.x + gap && b.lo.x <= a.hi.x + gap && a.lo.y <= b.hi.y + gap && b.lo.y <= a.hi.y + gap;
}

// Where the items of two frames' lists differ, place by place: what either frame drew there.
template <class Item, class Pixels>
void differing(const std::vector<Item>& before, const std::vector<Item>& now, Pixels pixels,
               std::vector<PixelRect>& out) {
  const size_t n = std::max(before.size(), now.size());
  for (size_t i = 0; i < n; ++i) {
    if (i < before.size() && i < now.size() && before[i] == now[i]) continue;
    for (const std::vector<Item>* list : {&before, &now})
      if (i < list->size())
        if (const PixelRect r = pixels((*list)[i]); !r.empty()) out.push_back(r);
  }
}

// Joins the rectangles that come within `gap` of each other, then the pairs that grow least when
// joined, until at most kMostRects are left.
void join(std::vector<PixelRect>& rects, int gap) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j)
        if (near(rects[i], rects[j], gap)) {
          rects[i] = unite(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
  while (rects.size() > kMostRects) {
    size_t bi = 0, bj = 1;
    long least = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const long growth = unite(rects[i], rects[j]).area() - rects[i].area() - rects[j].area();
        if (least < 0 || growth < least) {
          least = growth;
          bi = i;
          bj = j;
        }
      }
    rects[bi] = unite(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    // A joined rectangle may now come near another one.
    join(rects, gap);
  }
}

bool sameWhole(const FrameRecord& a, const FrameRecord& b) {
  return a.screen == b.screen && a.gap == b.gap && a.view == b.view && a.projection == b.projection &&
         a.background == b.background && a.clears == b.clears && a.light == b.light &&
         a.lightDirection == b.lightDirection && a.lightColor == b.lightColor && a.ambient == b.ambient &&
         a.globals == b.globals && a.pipeline == b.pipeline && a.active == b.active && a.covered == b.covered &&
         !a.whole && !b.whole;
}

}  // namespace

std::vector<PixelRect> FrameDamage::next(FrameRecord frame) {
  const PixelRect all{{0, 0}, frame.screen};
  std::vector<PixelRect> changed{all};
  if (last_ && sameWhole(*last_, frame)) {
    changed.clear();
    const glm::ivec2 screen = frame.screen;
    differing(
        last_->meshes, frame.meshes, [](const FrameRecord::MeshDrawn& m) { return m.pixels; }, changed);
    differing(
        last_->quads, frame.quads, [screen](const UiRenderer::Quad& q) { return UiRenderer::pixelsOf(q, screen); },
        changed);
    for (PixelRect& r : changed) r = r.within(all);
    std::erase_if(changed, [](const PixelRect& r) { return r.empty(); });
    join(changed, frame.gap);
  }
  last_ = std::move(frame);
  return changed;
}

}  // namespace engine::gl
