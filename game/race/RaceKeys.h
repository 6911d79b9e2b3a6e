#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace atlas {

class RacePause;

// Keyboard play on the desktop. Escape opens the pause menu and closes it again (from the question
// whether to leave, it steps back to the menu); the number keys 1 to 6 pick the answer boxes in their
// order, exactly as a tap on the box would: only a box that is shown and takes taps, never behind the
// open menu.
class RaceKeys : public engine::ComponentT<RaceKeys> {
 public:
  RacePause* pause = nullptr;
  engine::Object* pauseButton = nullptr;  // Escape opens the menu only while this button could be tapped
  std::vector<engine::Object*> answers;   // the answer boxes, key 1 for the first

  void remap(const engine::CloneContext& ctx) override;

 protected:
  void update() override;

 private:
  // A press and release on `o`'s own tap handlers, as the pointer would make them.
  static void tap(engine::Object& o);
};

}  // namespace atlas
