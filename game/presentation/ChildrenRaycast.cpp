/*
 * Copies one switch into the touch flag of a group's images and then its text labels, at creation
 * and again in frames where the value differs from the last one seen.
 */
#include "game/presentation/ChildrenRaycast.h"

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/GroupMembers.h"

namespace atlas {

namespace {
const std::vector<engine::Object*> kNoExclusions;
}

void ChildrenRaycast::created() {
  lastState = raycastTarget;
  SetTargetState();
}

void ChildrenRaycast::update() {
  if (raycastTarget != lastState) SetTargetState();
  lastState = raycastTarget;
}

void ChildrenRaycast::SetTargetState() {
  auto set = [this](engine::Graphic& g) { g.raycastTarget = raycastTarget; };
  forEachGroupMember<engine::Image>(object(), includeSelf, kNoExclusions, set);
  forEachGroupMember<engine::Text>(object(), includeSelf, kNoExclusions, set);
}

bool ChildrenRaycast::setAnimatedValue(std::string_view property, float value) {
  if (property != "raycastTarget") return false;
  // Animated values are floats, so the switch flips at one half: 0.49 gives false, 0.5 gives true.
  raycastTarget = value >= 0.5f;
  return true;
}

}  // namespace atlas
