#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleEffect;
}

namespace atlas {

// The burst of speed lines after a correct answer: the smoke plays while each line (a child of this
// object, with an animation that has the trigger "Go") flashes in turn at a random angle.
class SpeedEffect : public engine::ComponentT<SpeedEffect> {
 public:
  engine::ParticleEffect* smoke = nullptr;

  void DoEffect();

 private:
  engine::Routine lines();
};

}  // namespace atlas
