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
// was. From it the player can fly the race again, leave for the menu after saying yes once more
// (neither keeps a result), or switch every sound of the game off and on (its icons show which; the
// menu's sound caller on its own object does it).
class RacePause : public engine::ComponentT<RacePause> {
 public:
  GameManager* race = nullptr;
  engine::Object* panel = nullptr;    // the whole menu, over the race
  engine::Object* card = nullptr;     // the menu's own choices
  engine::Object* confirm = nullptr;  // the question whether to leave, in place of the card
  engine::Image* soundOn = nullptr;
  engine::Image* soundOff = nullptr;

  void Open();
  void Resume();
  void Retry();
  // "Leave race": asks whether to leave; Leave then leaves, StayInRace goes back to the menu's choices.
  void AskLeave();
  void Leave();
  void StayInRace();
  void ToggleSound();
  // One step back: from the leave question to the menu's choices, from the choices back into the race.
  void Back();

  bool isOpen() const;
  bool asking() const;

  void remap(const engine::CloneContext& ctx) override;

 private:
  void showSoundState();
  void showChoices();
  // Leaving through Retry or Leave: the panel goes, the race is no longer held.
  void close();
};

}  // namespace atlas
