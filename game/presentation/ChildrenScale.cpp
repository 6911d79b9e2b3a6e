/*
 * Writes one uniform local scale to a group's interface elements, at creation and whenever the
 * value has moved since the last write.
 */
#include "game/presentation/ChildrenScale.h"

#include "engine/core/CloneContext.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/GroupMembers.h"

namespace atlas {

void ChildrenScale::created() {
  SetScale();
  lastScale = scale;
}

void ChildrenScale::update() {
  if (scale == lastScale) return;  // exact: an animation that comes to rest stops rewriting
  SetScale();
  lastScale = scale;
}

void ChildrenScale::SetScale() {
  forEachGroupMember<engine::RectTransform>(object(), includeSelf, exclusions, [this](engine::RectTransform& r) {
    // The local scale is replaced, not multiplied, so repeated writes do not build up.
    r.object().transform().setLocalScale(glm::vec3(scale));
  });
}

bool ChildrenScale::setAnimatedValue(std::string_view property, float value) {
  if (property != "scale") return false;
  scale = value;
  return true;
}

void ChildrenScale::remap(const engine::CloneContext& ctx) {
  // A cloned group has to leave out its own copies, so each entry goes through the clone's map.
  for (engine::Object*& o : exclusions) o = ctx.map(o);
}

}  // namespace atlas
