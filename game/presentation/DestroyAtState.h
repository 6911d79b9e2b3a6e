#pragma once
#include <string>

#include "engine/core/Component.h"

namespace atlas {

// Ends a one-shot effect: when the animation on its object enters the named state, the object's
// SelfDestruct removes it. Set up on each copy, so copies of a template remove themselves.
class DestroyAtState : public engine::ComponentT<DestroyAtState> {
 public:
  std::string state = "Gone";

 protected:
  void created() override;
};

}  // namespace atlas
