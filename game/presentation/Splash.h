#pragma once
#include "engine/core/Component.h"

namespace atlas {

// The splash scene's last word: loads the scene with build index 1 (the start screen), unless another
// scene has already been asked for.
class Splash : public engine::ComponentT<Splash> {
 public:
  void NextScene();
};

}  // namespace atlas
