#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace atlas {

// A staggered wave over the pieces of a map (one animated child per piece): the Z key sends "Go" to 29
// pieces one after another, 0.2 seconds apart and never to one still playing, then "Rise" to piece 34.
class MapAnimation : public engine::ComponentT<MapAnimation> {
 public:
  float animTime = 1.0f;  // seconds a piece counts as playing after it was triggered

 protected:
  void created() override;
  void update() override;

 private:
  engine::Routine RandomAnim(int amount, int final);
  engine::Routine PieceAnimTimer(int id);
  void fire(int piece, const char* trigger);

  std::vector<engine::Animator*> cities;  // one per child, in child order
  std::vector<bool> playing;              // per piece: its animation is still running
};

}  // namespace atlas
