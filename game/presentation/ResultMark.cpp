/*
 * Reads the image's colour and visibility each frame and switches the marks to match, so whatever
 * colours the image need not know about them.
 */
#include "game/presentation/ResultMark.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace atlas {
namespace {
void showIfChanged(engine::Object* o, bool on) {
  // Skips absent marks, and writes only on a change.
  if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void ResultMark::created() {
  if (!image) image = object().get<engine::Image>();
}

void ResultMark::lateUpdate() {
  if (!image) return;
  const glm::vec4 c = image->color;
  const bool shown = image->object().activeInHierarchy();
  // The small margins absorb rounding in the colour's floats; a half-faded green such as (0, 0.5,
  // 0) shows no mark.
  const bool green = shown && c.r < 0.01f && c.g > 0.99f && c.b < 0.01f;
  const bool red = shown && c.r > 0.99f && c.g < 0.01f && c.b < 0.01f;
  showIfChanged(tick, green);
  showIfChanged(cross, red);
  showIfChanged(disc, green || red);
}

void ResultMark::remap(const engine::CloneContext& ctx) {
  image = ctx.map(image);
  tick = ctx.map(tick);
  cross = ctx.map(cross);
  disc = ctx.map(disc);
}

}  // namespace atlas
