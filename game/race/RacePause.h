#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace atlas {

class GameManager;

// The race's pause menu: the countdown stands still for as long as it is open, whatever the race is
// doing behind it (the intro, a transition, a refill, a second try); closed, the race goes on as it
// was. From it the player can fly the race again or leave for the menu (neither keeps a result), or
// switch every sound of the game off and on (its icons show which; the menu's sound caller on its own
// object does it).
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
  // Leaving through Retry or Leave: the panel goes, the race is no longer held.
  void close();
};

}  // namespace atlas
