#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
}

// The main menu's small animations, as controllers built in code: panels that slide or pop, the life
// icons, the flying reward icons and their bursts, the pointing hand, the spin's whoosh and the slow
// motions of the world around the globe.
namespace atlas::menumotions {

using Controller = std::shared_ptr<const engine::AnimatorController>;

// Slides its object's anchored position from `hidden` to `shown` on `enter` and back on `leave`; the
// children named in `parts` are switched off while the object is out of sight.
Controller slideAway(glm::vec2 shown, glm::vec2 hidden, const std::vector<std::string>& parts,
                     const std::string& enter = "Enter", const std::string& leave = "Leave");
// A panel over a dim: `in` fades the child `dim` in and pops the children named in `cards` up; `out`
// the reverse, after which all are off.
Controller popPanel(const std::string& dim, const std::vector<std::string>& cards, const std::string& in = "In",
                    const std::string& out = "Out");
// A full-screen shade: `in` fades it in (shown), `out` fades it out and switches it off.
Controller fade(const std::string& target, float alpha, const std::string& in, const std::string& out);
// The tutorial overlay: "Enter" shows the child `target` and pops its `bubble` up; "Exit" shrinks the
// bubble away and then switches the overlay off.
Controller overlay(const std::string& target, const std::string& bubble);
// A life icon: "Leave" shrinks it away and switches it off; "Go" pops it back.
Controller lifeIcon();
// A shake of the object on `trigger`; the child `bubble` (if named) pops up with it for a moment.
Controller shake(const std::string& trigger, const std::string& bubble = {});
// A flying reward icon: its child "Icon" waits hidden at `from`; "Go" pops it up there at `bigScale`,
// `leave` flies it to `to` and hides it on arrival (straight from hiding, when "Go" did not come first).
Controller flyer(glm::vec2 from, glm::vec2 to, float bigScale, const std::string& leave);
// A burst: on "Play" the children "Spark0".."Spark<n-1>" fly from the centre out to `radius` and fade.
Controller burst(int sparks, float radius);
// The pointing hand (child "Hand"): "Swipe" sweeps it sideways for ever, "Click" taps for ever.
Controller hand(float swipe);
// The spin's whoosh: on "Enter" the child "Streaks" sweeps half a turn round the globe and goes.
Controller whoosh();
// For ever: turns the object about its local axis, once every `period` seconds.
Controller turning(glm::vec3 axis, float period);
// For ever: drifts the object by `offset` and back, once every `period` seconds.
Controller drift(glm::vec3 from, glm::vec3 offset, float period);
// Rays behind a trophy: they turn while shown; "Out" shrinks the child `rays` away.
Controller rays(const std::string& rays, float period);
// A gentle pulse of the object's scale for ever, to invite a tap.
Controller pulse(float peak, float period);

}  // namespace atlas::menumotions
