#pragma once
#include "engine/core/Component.h"

namespace atlas {

// A free-running mover for trying out the scenery: drifts along (1, 1, 1) in world space at one unit per
// second on each axis while spinning about its own x axis at 100 degrees per second.
class TEst : public engine::ComponentT<TEst> {
 protected:
  void update() override;
};

}  // namespace atlas
