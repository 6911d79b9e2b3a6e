#include "game/presentation/ChildrenOpacity.h"

#include "engine/core/CloneContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/GroupMembers.h"

namespace atlas {

void ChildrenOpacity::created() { SetOpacity(); }

void ChildrenOpacity::update() { SetOpacity(); }

bool ChildrenOpacity::setAnimatedValue(std::string_view property, float value) {
  if (property != "opacity") return false;
  opacity = value;
  // At once, so the animated value shows in the frame the animation wrote it.
  SetOpacity();
  return true;
}

void ChildrenOpacity::SetOpacity() {
  // Images first, then labels.
  auto fade = [this](engine::Graphic& g) { g.color.a = opacity; };
  forEachGroupMember<engine::Image, ChildrenOpacity>(object(), includeSelf, exclusions, fade);
  forEachGroupMember<engine::Text, ChildrenOpacity>(object(), includeSelf, exclusions, fade);
}

void ChildrenOpacity::remap(const engine::CloneContext& ctx) {
  for (engine::Object*& o : exclusions) o = ctx.map(o);
}

}  // namespace atlas
