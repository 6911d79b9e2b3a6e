/*
 * Switches a joker button between its usable and spent looks in one call, skipping parts that are
 * not set, and passes its part pointers through the clone context when copied.
 */
#include "game/race/JokerLook.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace atlas {
namespace {
// How much of the icon shows on a spent joker.
constexpr float kSpentIconOpacity = 0.35f;
}  // namespace

void JokerLook::setSpent(bool spent) {
  spent_ = spent;
  const glm::vec4 accent = spent ? spentColor : color;
  if (ring) ring->color = accent;
  if (badge) badge->color = accent;
  // Only the opacity changes, so the icon keeps its own colours.
  if (icon) icon->color.a = spent ? kSpentIconOpacity : 1.0f;
  if (count) count->setActive(!spent);
  if (lock) lock->setActive(spent);
}

void JokerLook::remap(const engine::CloneContext& ctx) {
  ring = ctx.map(ring);
  icon = ctx.map(icon);
  badge = ctx.map(badge);
  count = ctx.map(count);
  lock = ctx.map(lock);
}

}  // namespace atlas
