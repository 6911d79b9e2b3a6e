#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace atlas {

class GameManager;

// The race's pause menu: it stops the countdown while open and lets it run on when closed, but only if
// it was running when the menu opened (a pause during the intro or a transition must not start a
// question early). From it the player can fly the race again, leave for the menu, or switch every sound
// of the game off and on (its icons show which; the menu's sound caller on its own object does it).
class RacePause : public engine::ComponentT<RacePause> {
 public:
  GameManager* race = nullptr;
  engine::Object* panel = nullptr;
  engine::Image* soundOn = nullptr;
  engine::Image* soundOff = nullptr;

  void Open();
  void Resume();
  void Retry();
  void Leave();
  void ToggleSound();

 private:
  void showSoundState();
  bool wasRunning_ = false;
};

}  // namespace atlas
