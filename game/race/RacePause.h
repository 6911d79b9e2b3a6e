#pragma once
#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace atlas {

class GameManager;

// The race's pause menu: it stops the countdown while open and lets it run on when closed, but only if
// it was running when the menu opened (a pause during the intro or a transition must not start a
// question early). From it the player can fly the race again or leave for the menu.
class RacePause : public engine::ComponentT<RacePause> {
 public:
  GameManager* race = nullptr;
  engine::Object* panel = nullptr;

  void Open();
  void Resume();
  void Retry();
  void Leave();

 private:
  bool wasRunning_ = false;
};

}  // namespace atlas
