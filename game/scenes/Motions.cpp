/*
 * Each function keys short clips and hands them to a builder, which wires them into a graph of
 * states and returns the finished controller. A track's path names a child of the animated object,
 * and an empty path means the object itself. The ease given with a key shapes the stretch up to
 * the next key, so a clip's last key carries none. Transitions with `exitTime` follow when a clip
 * has run out, those with `on` wait for a trigger that outside code fires by name. `pop` and
 * `slide` share the graph of `comeAndGo`; the others wire their own.
 */
#include "game/scenes/Motions.h"

#include <cmath>
#include <utility>

#include "engine/anim/AnimatorController.h"

namespace atlas::motions {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimProperty;
using engine::Ease;

// The opposite trigger can cut both moves short: `leave` turns coming into going and `enter` turns
// going into coming, so a quick change of mind need not wait for the clip to end. There is no
// `enter` transition out of coming or there, so a repeated request does not restart the entrance.
Controller comeAndGo(const std::string& name, const std::string& enter, const std::string& leave, ComeAndGo names,
                     AnimationClip away, AnimationClip coming, AnimationClip there, AnimationClip going) {
  // The coming and going clips decide by their length when the next state follows, while the away
  // and there clips can be a single key, since a trigger ends them.
  return AnimatorController::Builder(name)
      .trigger(enter)
      .trigger(leave)
      .state(names.away, std::move(away))
      .state(names.coming, std::move(coming))
      .state(names.there, std::move(there))
      .state(names.going, std::move(going))
      .transition(names.away, names.coming)
      .on(enter)
      .transition(names.coming, names.there)
      .exitTime()
      .transition(names.there, names.going)
      .on(leave)
      .transition(names.coming, names.going)
      .on(leave)
      .transition(names.going, names.away)
      .exitTime()
      .transition(names.going, names.coming)
      .on(enter)
      .build();
}

// Leaving can be turned back by "Enter" halfway, but Entering has no transition on "Leave": it
// runs its 0.45 seconds and reaches Covered, the state that takes "Leave".
Controller curtain(const std::vector<std::string>& parts) {
  AnimationClip covered, leaving, open, entering;
  covered.track("Cover", AnimProperty::Active).key(0, 1);
  // The cover stays active until the fade ends at 0.45; switching it off sooner would cut the fade
  // short.
  leaving.track("Cover", AnimProperty::Active).key(0, 1).key(0.45f, 0);
  open.track("Cover", AnimProperty::Active).key(0, 0);
  // Open has switched the cover off, so it must be active from the first key or the fade in would
  // not be seen.
  entering.track("Cover", AnimProperty::Active).key(0, 1);
  // "Cover" goes in first, so an empty `parts` still fades the cover. The extra parts get alpha
  // tracks only; it is the cover alone that is switched on and off.
  std::vector<std::string> faded{"Cover"};
  faded.insert(faded.end(), parts.begin(), parts.end());
  for (const std::string& path : faded) {
    covered.track(path, AnimProperty::Alpha).key(0, 1);
    leaving.track(path, AnimProperty::Alpha).key(0, 1, Ease::InOutQuad).key(0.45f, 0);
    entering.track(path, AnimProperty::Alpha).key(0, 0, Ease::InOutQuad).key(0.45f, 1);
  }
  return AnimatorController::Builder("Curtain")
      .trigger("Enter")
      .trigger("Leave")
      .state("Covered", covered)
      .state("Leaving", leaving)
      .state("Open", open)
      .state("Entering", entering)
      .transition("Covered", "Leaving")
      .on("Leave")
      .transition("Leaving", "Open")
      .exitTime()
      .transition("Open", "Entering")
      .on("Enter")
      .transition("Leaving", "Entering")
      .on("Enter")
      .transition("Entering", "Covered")
      .exitTime()
      .build();
}

// The name `target` is a path under the animated object, so the object carrying the animator stays
// active and can still take `in` while its child is off.
Controller pop(const std::string& target, const std::string& in, const std::string& out) {
  AnimationClip hidden, popping, shown, shrinking;
  hidden.track(target, AnimProperty::Active).key(0, 0);
  // Switching on and scale 0 share the first key, so the child appears at nothing and grows
  // instead of flashing up at full size.
  popping.track(target, AnimProperty::Active).key(0, 1);
  popping.track(target, AnimProperty::Scale).key(0, 0.0f, Ease::OutBack).key(0.35f, 1.0f);
  shown.track(target, AnimProperty::Scale).key(0, 1.0f);
  shrinking.track(target, AnimProperty::Scale).key(0, 1.0f, Ease::InQuad).key(0.2f, 0.0f);
  // The switch-off falls on the same 0.2 seconds at which the scale reaches 0, so the child is
  // gone only once it has shrunk.
  shrinking.track(target, AnimProperty::Active).key(0, 1).key(0.2f, 0);
  return comeAndGo("Pop", in, out, {"Hidden", "Popping", "Shown", "Shrinking"}, std::move(hidden), std::move(popping),
                   std::move(shown), std::move(shrinking));
}

// This is not built on `comeAndGo` because there is no leave trigger: Shown ends by its own
// length. With `holdSeconds` at 1.5 the whole notice takes 0.3 + 1.5 + 0.2 = 2 seconds. A further
// `in` while it is shown or shrinking pops it again and starts the hold afresh.
Controller notice(const std::string& target, float holdSeconds, const std::string& in) {
  AnimationClip hidden, popping, shown, shrinking;
  hidden.track(target, AnimProperty::Active).key(0, 0);
  popping.track(target, AnimProperty::Active).key(0, 1);
  popping.track(target, AnimProperty::Scale).key(0, 0.0f, Ease::OutBack).key(0.3f, 1.0f);
  // Two equal keys change nothing on the screen; the second one gives the clip its length, and
  // that length is the hold.
  shown.track(target, AnimProperty::Scale).key(0, 1.0f).key(holdSeconds, 1.0f);
  shrinking.track(target, AnimProperty::Scale).key(0, 1.0f, Ease::InQuad).key(0.2f, 0.0f);
  shrinking.track(target, AnimProperty::Active).key(0, 1).key(0.2f, 0);
  return AnimatorController::Builder("Notice")
      .trigger(in)
      .state("Hidden", hidden)
      .state("Popping", popping)
      .state("Shown", shown)
      .state("Shrinking", shrinking)
      .transition("Hidden", "Popping")
      .on(in)
      .transition("Popping", "Shown")
      .exitTime()
      .transition("Shown", "Shrinking")
      .exitTime()
      .transition("Shrinking", "Hidden")
      .exitTime()
      .transition("Shown", "Popping")
      .on(in)
      .transition("Shrinking", "Popping")
      .on(in)
      .build();
}

// Only the position moves, so the object stays active while it is out; `hidden` has to lie off the
// screen if it is not to be seen there. Sliding in takes 0.45 seconds and sliding out 0.4.
Controller slide(glm::vec2 shown, glm::vec2 hidden, const std::string& enter, const std::string& leave) {
  AnimationClip out, in, at, away;
  out.track("", AnimProperty::AnchoredPosition).key(0, {hidden.x, hidden.y});
  in.track("", AnimProperty::AnchoredPosition)
      .key(0, {hidden.x, hidden.y}, Ease::OutCubic)
      .key(0.45f, {shown.x, shown.y});
  at.track("", AnimProperty::AnchoredPosition).key(0, {shown.x, shown.y});
  away.track("", AnimProperty::AnchoredPosition)
      .key(0, {shown.x, shown.y}, Ease::InQuad)
      .key(0.4f, {hidden.x, hidden.y});
  return comeAndGo("Slide", enter, leave, {"Out", "SlidingIn", "In", "SlidingOut"}, std::move(out), std::move(in),
                   std::move(at), std::move(away));
}

Controller bump(const std::string& trigger, float peak) {
  AnimationClip rest, bumping;
  rest.track("", AnimProperty::Scale).key(0, 1.0f);
  // The way back starts at `peak` with an overshooting ease, so the scale dips slightly below 1
  // before it settles there.
  bumping.track("", AnimProperty::Scale).key(0, 1.0f, Ease::OutQuad).key(0.15f, peak, Ease::OutBack).key(0.45f, 1.0f);
  return AnimatorController::Builder("Bump")
      .trigger(trigger)
      .state("Rest", rest)
      .state("Bump", bumping)
      .transition("*", "Bump")
      .on(trigger)
      .transition("Bump", "Rest")
      .exitTime()
      .build();
}

// Warning loops and has no exit time, so the pulse goes on until "Reset" or "Pop". "Pop" is taken
// from any state and falls back to Calm, which means a refill also ends the warning; "Go" during
// the pop leads straight into the warning again.
Controller timer(const std::string& disc, glm::vec4 normal, glm::vec4 warning) {
  AnimationClip calm, warn, pop;
  calm.track("", AnimProperty::Scale).key(0, 1.0f);
  calm.track(disc, AnimProperty::Color).key(0, {normal.r, normal.g, normal.b, normal.a});
  warn.track("", AnimProperty::Scale).key(0, 1.0f, Ease::OutQuad).key(0.25f, 1.15f, Ease::InQuad).key(0.5f, 1.0f);
  // The same colour at both ends holds the disc at `warning` through the whole half-second pulse;
  // the change from `normal` is a jump, not a fade.
  warn.track(disc, AnimProperty::Color)
      .key(0, {warning.r, warning.g, warning.b, warning.a})
      .key(0.5f, {warning.r, warning.g, warning.b, warning.a});
  pop.track("", AnimProperty::Scale).key(0, 1.0f, Ease::OutBack).key(0.2f, 1.35f, Ease::OutQuad).key(0.7f, 1.0f);
  pop.track(disc, AnimProperty::Color).key(0, {normal.r, normal.g, normal.b, normal.a});
  return AnimatorController::Builder("Timer")
      .trigger("Go")
      .trigger("Reset")
      .trigger("Pop")
      .state("Calm", calm)
      .state("Warning", warn)
      .loop()
      .state("Pop", pop)
      .transition("Calm", "Warning")
      .on("Go")
      .transition("Pop", "Warning")
      .on("Go")
      .transition("Warning", "Calm")
      .on("Reset")
      .transition("*", "Pop")
      .on("Pop")
      .transition("Pop", "Calm")
      .exitTime()
      .build();
}

Controller shine() {
  AnimationClip off, glow, fading;
  off.track("", AnimProperty::Alpha).key(0, 0.0f);
  // Alpha and scale both end on the values they started with, so the 0.8 second loop has no
  // visible seam.
  glow.track("", AnimProperty::Alpha).key(0, 0.0f, Ease::InOutQuad).key(0.4f, 0.9f, Ease::InOutQuad).key(0.8f, 0.0f);
  glow.track("", AnimProperty::Scale).key(0, 0.9f, Ease::InOutQuad).key(0.4f, 1.15f, Ease::InOutQuad).key(0.8f, 0.9f);
  // "Exit" can come at any point of the pulse, so the fade starts from a fixed 0.5, roughly midway
  // between the pulse's 0 and 0.9.
  fading.track("", AnimProperty::Alpha).key(0, 0.5f).key(0.25f, 0.0f);
  return AnimatorController::Builder("Shine")
      .trigger("Enter")
      .trigger("Exit")
      .state("Off", off)
      .state("Glow", glow)
      .loop()
      .state("Fading", fading)
      .transition("Off", "Glow")
      .on("Enter")
      .transition("Glow", "Fading")
      .on("Exit")
      .transition("Fading", "Off")
      .exitTime()
      .build();
}

Controller speedLine() {
  AnimationClip idle, flash;
  idle.track("Streak", AnimProperty::Alpha).key(0, 0.0f);
  flash.track("Streak", AnimProperty::Alpha).key(0, 0.0f).key(0.06f, 0.85f, Ease::InQuad).key(0.3f, 0.0f);
  // Only x is stretched, from 0.4 to 1.4, so the streak grows longer but not thicker. Idle needs
  // no scale of its own because its alpha of 0 hides the streak.
  flash.track("Streak", AnimProperty::Scale).key(0, {0.4f, 1.0f, 1.0f}, Ease::OutCubic).key(0.3f, {1.4f, 1.0f, 1.0f});
  return AnimatorController::Builder("SpeedLine")
      .trigger("Go")
      .state("Idle", idle)
      .state("Flash", flash)
      .transition("*", "Flash")
      .on("Go")
      .transition("Flash", "Idle")
      .exitTime()
      .build();
}

// There is no trigger here: Grow is the first state and begins by itself, and nothing leads out of
// Gone.
Controller puff() {
  AnimationClip grow, gone;
  grow.track("", AnimProperty::Scale).key(0, 0.4f, Ease::OutCubic).key(0.45f, 1.5f);
  // The alpha holds at 0.95 for the first 0.15 seconds, so the puff is seen growing before it
  // starts to fade.
  grow.track("", AnimProperty::Alpha).key(0, 0.95f).key(0.15f, 0.95f, Ease::InQuad).key(0.45f, 0.0f);
  gone.track("", AnimProperty::Alpha).key(0, 0.0f);
  return AnimatorController::Builder("Puff")
      .state("Grow", grow)
      .state("Gone", gone)
      .transition("Grow", "Gone")
      .exitTime()
      .build();
}

// The graph has the same shape as `comeAndGo`, with `out` as the resting place at the start, so
// the camera stays back until the first "Enter". Either move takes 0.9 seconds and can be reversed
// on the way.
Controller flightCamera(glm::vec3 in, glm::vec3 out) {
  AnimationClip far, closing, near, backing;
  far.track("", AnimProperty::Position).key(0, {out.x, out.y, out.z});
  closing.track("", AnimProperty::Position)
      .key(0, {out.x, out.y, out.z}, Ease::InOutCubic)
      .key(0.9f, {in.x, in.y, in.z});
  near.track("", AnimProperty::Position).key(0, {in.x, in.y, in.z});
  backing.track("", AnimProperty::Position)
      .key(0, {in.x, in.y, in.z}, Ease::InOutCubic)
      .key(0.9f, {out.x, out.y, out.z});
  return AnimatorController::Builder("FlightCamera")
      .trigger("Enter")
      .trigger("Leave")
      .state("Far", far)
      .state("Closing", closing)
      .state("Near", near)
      .state("Backing", backing)
      .transition("Far", "Closing")
      .on("Enter")
      .transition("Backing", "Closing")
      .on("Enter")
      .transition("Closing", "Near")
      .exitTime()
      .transition("Near", "Backing")
      .on("Leave")
      .transition("Closing", "Backing")
      .on("Leave")
      .transition("Backing", "Far")
      .exitTime()
      .build();
}

Controller planeTricks() {
  AnimationClip level, roll, wobble;
  level.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f});
  // The angle is run through as a number from 0 to 360, a full turn about z. It ends in the same
  // attitude it began with, so the return to Level shows no jump.
  roll.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutCubic).key(1.2f, {0.0f, 0.0f, 360.0f});
  roll.track("", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(0.6f, {0.0f, 0.6f, 0.4f}, Ease::InQuad)
      .key(1.2f, {0.0f, 0.0f, 0.0f});
  // The swings about z shrink from -18 to 14 to -8 and then 0, like a plane steadying itself.
  wobble.track("", AnimProperty::Rotation)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad)
      .key(0.25f, {6.0f, 0.0f, -18.0f}, Ease::InOutQuad)
      .key(0.6f, {-4.0f, 0.0f, 14.0f}, Ease::InOutQuad)
      .key(0.95f, {3.0f, 0.0f, -8.0f}, Ease::InOutQuad)
      .key(1.3f, {0.0f, 0.0f, 0.0f});
  // Level has no position track, so both tricks must bring the plane back to zero themselves with
  // their last key.
  wobble.track("", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad)
      .key(0.5f, {0.0f, -0.5f, -0.3f}, Ease::InOutQuad)
      .key(1.3f, {0.0f, 0.0f, 0.0f});
  return AnimatorController::Builder("PlaneTricks")
      .trigger("Correct")
      .trigger("False")
      .state("Level", level)
      .state("Roll", roll)
      .state("Wobble", wobble)
      .transition("*", "Roll")
      .on("Correct")
      .transition("*", "Wobble")
      .on("False")
      .transition("Roll", "Level")
      .exitTime()
      .transition("Wobble", "Level")
      .exitTime()
      .build();
}

// "Go" is taken only from Parked, while "Land" is taken from any state, so a landing need not wait
// for the take-off to finish. The trigger "Land" is declared even without `lands`, but then no
// transition uses it.
Controller takeoff(bool lands) {
  AnimationClip parked, leaving, flown, landing, landed;
  parked.track("Model", AnimProperty::Position).key(0, {0.0f, 0.0f, 0.0f});
  parked.track("Model", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f});
  // The plane covers 16 units on the ground in 1.6 seconds, then 32 more in the next 1.4 while it
  // climbs to 9.
  leaving.track("Model", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InQuad)
      .key(1.6f, {0.0f, 0.0f, 16.0f}, Ease::InQuad)
      .key(3.0f, {0.0f, 9.0f, 48.0f});
  // The nose starts to lift at 1.4, shortly before the wheels leave the ground at 1.6, and is
  // fully up at 2.0.
  leaving.track("Model", AnimProperty::Rotation)
      .key(0, {0.0f, 0.0f, 0.0f})
      .key(1.4f, {0.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(2.0f, {-16.0f, 0.0f, 0.0f});
  leaving.track("Model", AnimProperty::Active).key(0, 1).key(3.0f, 0);
  flown.track("Model", AnimProperty::Active).key(0, 0);
  // Flown has left the model switched off, so the landing must switch it on before its approach
  // can be seen.
  landing.track("Model", AnimProperty::Active).key(0, 1);
  landing.track("Model", AnimProperty::Position)
      .key(0, {0.0f, 8.0f, -34.0f}, Ease::OutQuad)
      .key(2.0f, {0.0f, 0.0f, -6.0f}, Ease::OutCubic)
      .key(3.0f, {0.0f, 0.0f, 0.0f});
  landing.track("Model", AnimProperty::Rotation)
      .key(0, {10.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(2.0f, {0.0f, 0.0f, 0.0f});
  landed.track("Model", AnimProperty::Position).key(0, {0.0f, 0.0f, 0.0f});
  AnimatorController::Builder b("Takeoff");
  b.trigger("Go").trigger("Land");
  b.state("Parked", parked).state("Leaving", leaving).state("Flown", flown);
  b.transition("Parked", "Leaving").on("Go").transition("Leaving", "Flown").exitTime();
  // The builder is kept in a variable so that these states can be added or left out before
  // `build`.
  if (lands) {
    b.state("Landing", landing).state("Landed", landed);
    b.transition("*", "Landing").on("Land").transition("Landing", "Landed").exitTime();
  }
  return b.build();
}

// A full turn is one loop, so the speed becomes a clip length: 12 degrees per second gives 360 /
// 12 = 30 seconds. The sign only picks the direction, with -12 also taking 30 seconds but ending
// at -360. The speed must not be 0, as the period is found by dividing by it.
Controller turningWorld(float degreesPerSecond) {
  const float period = 360.0f / std::fabs(degreesPerSecond);
  const float end = degreesPerSecond < 0 ? -360.0f : 360.0f;
  AnimationClip turn;
  turn.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}).key(period, {end, 0.0f, 0.0f});
  return AnimatorController::Builder("World")
      .floatParameter("spd", 1.0f)
      .state("Turn", turn)
      .loop()
      .speed(1.0f, "spd")
      .build();
}

// The three moods can replace one another from any state, but no transition leads back to Idle.
Controller podiumFigure() {
  AnimationClip idle, win, ok, lose;
  idle.track("", AnimProperty::Position).key(0, {0.0f, 0.0f, 0.0f});
  win.track("", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(0.3f, {0.0f, 0.6f, 0.0f}, Ease::InQuad)
      .key(0.6f, {0.0f, 0.0f, 0.0f});
  // One full spin fits the 0.6 seconds of the jump, so the figure lands facing the way it started
  // and the loop joins up.
  win.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}).key(0.6f, {0.0f, 360.0f, 0.0f});
  ok.track("", AnimProperty::Rotation)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad)
      .key(0.4f, {12.0f, 0.0f, 0.0f}, Ease::InOutQuad)
      .key(0.8f, {0.0f, 0.0f, 0.0f});
  // Lose does not loop: it stays on its last keys, bowed by 22 degrees and sunk by 0.15.
  lose.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}, Ease::OutCubic).key(0.8f, {22.0f, 0.0f, 0.0f});
  lose.track("", AnimProperty::Position).key(0, {0.0f, 0.0f, 0.0f}, Ease::OutCubic).key(0.8f, {0.0f, -0.15f, 0.0f});
  return AnimatorController::Builder("PodiumFigure")
      .trigger("Win")
      .trigger("Ok")
      .trigger("Lose")
      .state("Idle", idle)
      .state("Win", win)
      .loop()
      .state("Ok", ok)
      .loop()
      .state("Lose", lose)
      .transition("*", "Win")
      .on("Win")
      .transition("*", "Ok")
      .on("Ok")
      .transition("*", "Lose")
      .on("Lose")
      .build();
}

}  // namespace atlas::motions
