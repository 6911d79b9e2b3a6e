#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace atlas {

class SoundManager;

// The sound front end of one scene object: forwards every call by sound id to the SoundManager, which it
// finds one frame after it is created. A play asked for before then waits for the manager; every other
// call made before then is dropped.
class SoundCaller : public engine::ComponentT<SoundCaller> {
 public:
  SoundCaller() = default;
  // A copy looks the manager up for itself, like any new caller.
  SoundCaller(const SoundCaller& other) : ComponentT(other) {}

  SoundManager* sound = nullptr;

  void play(int id);
  void playAfter(int id, float seconds);
  void pause(int id);
  void stop(int id);
  void setSpeed(int id, float speed);
  void setVolume(int id, float volume);
  void stopAll();
  void muteAll();
  void unmuteAll();

 protected:
  void created() override;

 private:
  engine::Routine findManager();
  engine::Routine playOnceFound(int id);
};

}  // namespace atlas
