#include "game/presentation/Splash.h"

#include "engine/core/Engine.h"

namespace atlas {

void Splash::NextScene() { engine().scenes().load(1); }

}  // namespace atlas
