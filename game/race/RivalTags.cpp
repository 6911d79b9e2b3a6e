/*
 * Decides each frame which tags may show and eases their opacity towards that choice. created()
 * sizes the per-tag arrays and records the alphas the plates and labels were designed with;
 * lateUpdate() sorts the tags by distance, tests each box against those already kept and
 * multiplies the recorded alphas by the fade. The arrays run parallel to tags and covers, so both
 * lists must be filled before created() runs.
 */
#include "game/race/RivalTags.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace atlas {

void RivalTags::created() {
  const size_t n = tags.size();
  fade_.assign(n, 1.0f);
  depth_.assign(n, 0.0f);
  order_.resize(n);
  kept_.reserve(n + covers.size());
  plateAlpha_.clear();
  labelAlpha_.clear();
  coverCanvases_.clear();
  for (const engine::RectTransform* c : covers) coverCanvases_.push_back(c ? c->canvas() : nullptr);
  canvas_ = n > 0 && tags[0].rect ? tags[0].rect->canvas() : nullptr;
  for (const Tag& t : tags) {
    plateAlpha_.push_back(t.plate ? t.plate->color.a : 1.0f);
    labelAlpha_.push_back(t.label ? t.label->color.a : 1.0f);
  }
}

RivalTags::Box RivalTags::boxOf(const engine::RectTransform& r, float scale, float grow) {
  glm::vec2 c[4];
  r.worldCorners(c);
  // Taking the extremes of all four corners gives an upright box even if the rectangle is turned.
  const glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])) * scale;
  const glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])) * scale;
  return {lo - glm::vec2(grow), hi + glm::vec2(grow)};
}

void RivalTags::lateUpdate() {
  if (!camera || !canvas_ || tags.size() != fade_.size()) return;
  const glm::vec3 eye = camera->object().transform().position();
  for (size_t i = 0; i < tags.size(); ++i) {
    order_[i] = i;
    depth_[i] = tags[i].plane ? glm::distance(eye, tags[i].plane->transform().position()) : 0.0f;
  }
  std::sort(order_.begin(), order_.end(), [this](size_t a, size_t b) { return depth_[a] < depth_[b]; });

  // With fadeSeconds 0.2, a frame of 0.05 s moves the fade by 0.25, so a full fade takes four
  // frames; zero or less switches at once.
  const float step = fadeSeconds > 0.0f ? engine().time().deltaTime() / fadeSeconds : 1.0f;
  kept_.clear();
  for (size_t i = 0; i < covers.size(); ++i)
    if (covers[i] && coverCanvases_[i] && covers[i]->object().activeInHierarchy())
      kept_.push_back(boxOf(*covers[i], coverCanvases_[i]->scaleFactor(), 0.0f));
  const float scale = canvas_->scaleFactor();
  for (size_t i : order_) {
    const Tag& t = tags[i];
    if (!t.rect || !t.visual || !t.visual->activeInHierarchy()) {
      fade_[i] = 0.0f;  // out of view: it comes back with a fade
      continue;
    }
    // Each tag grows by half the margin: at margin 6 and scale 2 that is 6 pixels a side, so two
    // tags stay 12 pixels, or 6 units, apart.
    const Box b = boxOf(*t.rect, scale, 0.5f * margin * scale);
    bool clear = true;
    for (const Box& k : kept_)
      clear = clear && (b.max.x <= k.min.x || k.max.x <= b.min.x || b.max.y <= k.min.y || k.max.y <= b.min.y);
    // A tag on its way out claims no room, so a farther one may take its place.
    if (clear) kept_.push_back(b);
    fade_[i] = std::clamp(fade_[i] + (clear ? step : -step), 0.0f, 1.0f);
    if (t.plate) t.plate->color.a = plateAlpha_[i] * fade_[i];
    if (t.label) t.label->color.a = labelAlpha_[i] * fade_[i];
  }
}

void RivalTags::remap(const engine::CloneContext& ctx) {
  for (Tag& t : tags) {
    t.rect = ctx.map(t.rect);
    t.visual = ctx.map(t.visual);
    t.plate = ctx.map(t.plate);
    t.label = ctx.map(t.label);
    t.plane = ctx.map(t.plane);
  }
  for (engine::RectTransform*& c : covers) c = ctx.map(c);
  camera = ctx.map(camera);
  // With no canvas lateUpdate() returns early, until created() looks the canvases up again.
  coverCanvases_.clear();
  canvas_ = nullptr;
}

}  // namespace atlas
