#pragma once
#include "engine/core/Component.h"

namespace atlas {

// Lets a scene element (typically the last frame of a one-off effect's animation) remove its own object.
class SelfDestruct : public engine::ComponentT<SelfDestruct> {
 public:
  // Destroys this component's object, and its children with it, at the end of the frame.
  void Die();
};

}  // namespace atlas
