#pragma once
#include <glm/glm.hpp>

#include "game/scenes/Motions.h"

// The small animations of the first screens: the language panel, the figure on the character screen
// and the models that move in the background.
namespace atlas::motions {

// The language panel: starts closed (its group transparent and not taking touches, a little shrunk);
// "Enter" pops it open, "Leave" fades it away. Drives the "opacity" of a ChildrenOpacity and the
// "raycastTarget" of a ChildrenRaycast on the panel's own object.
Controller languagePanel();
// A character on its stand: idles in one of three ways ("Rnd" 1 to 3, chosen on entering "Idle"),
// "ResetIdle" pops the character (just shown) up from the rest pose and starts over, "Chosen" jumps for joy.
Controller characterIdle();
// Turns the object about y for ever, one turn in `seconds`.
Controller turntable(float seconds);
// A propeller: turns about its own z axis for ever.
Controller propeller();
// A model hovering in the air: a slow bob and a gentle bank, for ever.
Controller hover();
// From `from` to `to` in `seconds`, then from `from` again, for ever (a drifting cloud).
Controller drift(glm::vec3 from, glm::vec3 to, float seconds);

}  // namespace atlas::motions
