#include "game/presentation/ResultMark.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace atlas {

void ResultMark::created() {
  image_ = object().get<engine::Image>();
  tick_ = object().find("Tick");
  cross_ = object().find("Cross");
}

void ResultMark::lateUpdate() {
  if (!image_) return;
  const glm::vec4 c = image_->color;
  const bool green = c.r < 0.01f && c.g > 0.99f && c.b < 0.01f;
  const bool red = c.r > 0.99f && c.g < 0.01f && c.b < 0.01f;
  if (tick_ && tick_->activeSelf() != green) tick_->setActive(green);
  if (cross_ && cross_->activeSelf() != red) cross_->setActive(red);
}

void ResultMark::remap(const engine::CloneContext& ctx) {
  image_ = ctx.map(image_);
  tick_ = ctx.map(tick_);
  cross_ = ctx.map(cross_);
}

}  // namespace atlas
