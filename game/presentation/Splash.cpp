#include "game/presentation/Splash.h"

#include "engine/core/Engine.h"

namespace atlas {

void Splash::NextScene() {
  // A scene asked for by name (a script starting straight into a race) goes first.
  if (!engine().scenes().loadPending()) engine().scenes().load(1);
}

}  // namespace atlas
