#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {
class AnimatorController;
}

// The game's small animations, as controllers built in code: pops, slides, bumps, the loading curtain,
// the timer's warning, the planes' tricks. Pops ease out with an overshoot, slides ease out cubically.
namespace atlas::motions {

using Controller = std::shared_ptr<const engine::AnimatorController>;

// Something that comes and goes, in four states named by `names` (away, coming, there, going) with
// their clips: it starts away; `enter` (while away or going) makes it come, `leave` (while coming or
// there) makes it go; coming and going end by themselves.
struct ComeAndGo {
  const char* away;
  const char* coming;
  const char* there;
  const char* going;
};
Controller comeAndGo(const std::string& name, const std::string& enter, const std::string& leave, ComeAndGo names,
                     engine::AnimationClip away, engine::AnimationClip coming, engine::AnimationClip there,
                     engine::AnimationClip going);

// A short notice ("Time's up!"): starts hidden (the child `target` switched off); `in` pops it up, it
// stays `holdSeconds`, then shrinks away and switches off by itself.
Controller notice(const std::string& target, float holdSeconds, const std::string& in = "In");
// The loading curtain: starts covering the screen; "Leave" fades its child "Cover" (and the pictures and
// labels named in `parts`, paths under the curtain) out and hides it, so it stops taking touches;
// "Enter" shows and fades it in.
Controller curtain(const std::vector<std::string>& parts);
// Starts hidden (the child `target` shrunk to nothing and switched off); `in` pops it up, `out` shrinks
// it away and switches it off.
Controller pop(const std::string& target, const std::string& in = "In", const std::string& out = "Out");
// The object's anchored position: starts at `hidden`; `enter` slides it to `shown`, `leave` back.
Controller slide(glm::vec2 shown, glm::vec2 hidden, const std::string& enter = "Enter",
                 const std::string& leave = "Leave");
// One bump of the object's scale to `peak` and back, on each `trigger`.
Controller bump(const std::string& trigger = "Enter", float peak = 1.25f);
// The countdown: "Go" starts the last-seconds warning (a pulse, the disc child turning red), "Reset"
// ends it, "Pop" pops the clock for a refill. The state of the warning is "Warning".
Controller timer(const std::string& disc, glm::vec4 normal, glm::vec4 warning);
// A glow behind a button: "Enter" makes it pulse, "Exit" fades it away.
Controller shine();
// A speed line: each "Go" flashes it and stretches it outward.
Controller speedLine();
// A puff: grows and fades once, then rests in the state "Gone".
Controller puff();
// The flight camera: "Leave" pulls it back a little while the question changes, "Enter" brings it in.
Controller flightCamera(glm::vec3 in, glm::vec3 out);
// The player's plane: "Correct" makes it roll for joy, "False" makes it wobble.
Controller planeTricks();
// A plane on the runway: "Go" taxis and climbs away along +z; with `lands`, "Land" brings it down from
// behind onto the runway.
Controller takeoff(bool lands);
// The world under the planes: turns about x for ever at `degreesPerSecond`, times the float "spd".
Controller turningWorld(float degreesPerSecond);
// A podium figure: "Win" jumps, "Ok" nods, "Lose" slumps.
Controller podiumFigure();

}  // namespace atlas::motions
