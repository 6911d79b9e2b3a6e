/*
 * Builds the state machines that move the menu's parts, each from a few short keyed clips. Tracks
 * name the child they move, and an empty name means the object that carries the animator, so the
 * names given here must match the children the scene builds. The clips become states, joined
 * either by `comeAndGo` or by a builder in place; one-shot states move on by exit time, looping
 * ones run until a trigger, if they have one. The functions share no state, and trigger names
 * passed in are the ones the caller has to fire.
 */
#include "game/scenes/MainMenuMotions.h"

#include <cmath>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "game/scenes/Motions.h"

namespace atlas::menumotions {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimProperty;
using engine::Ease;
using motions::comeAndGo;

// The object itself slides between two anchored positions, while `parts` are children that are
// switched on only while it is in view or moving. The slide in takes 0.45 s, the slide out 0.4 s.
Controller slideAway(glm::vec2 shown, glm::vec2 hidden, const std::vector<std::string>& parts, const std::string& enter,
                     const std::string& leave) {
  AnimationClip out, in, at, away;
  out.track("", AnimProperty::AnchoredPosition).key(0, {hidden.x, hidden.y});
  in.track("", AnimProperty::AnchoredPosition)
      .key(0, {hidden.x, hidden.y}, Ease::OutCubic)
      .key(0.45f, {shown.x, shown.y});
  at.track("", AnimProperty::AnchoredPosition).key(0, {shown.x, shown.y});
  away.track("", AnimProperty::AnchoredPosition)
      .key(0, {shown.x, shown.y}, Ease::InQuad)
      .key(0.4f, {hidden.x, hidden.y});
  for (const std::string& part : parts) {
    out.track(part, AnimProperty::Active).key(0, 0);
    in.track(part, AnimProperty::Active).key(0, 1);
    at.track(part, AnimProperty::Active).key(0, 1);
    // The parts go off at 0.4 s, the moment the slide out ends; an earlier key would make them
    // vanish in plain view.
    away.track(part, AnimProperty::Active).key(0, 1).key(0.4f, 0);
  }
  // State names and clips go in the same order: away, coming, in place, leaving. The clips are
  // moved from, so they cannot be used after this call.
  return comeAndGo("SlideAway", enter, leave, {"Out", "SlidingIn", "In", "SlidingOut"}, std::move(out), std::move(in),
                   std::move(at), std::move(away));
}

// Opens a dimmed backdrop and pops the cards over it. The dim settles at alpha 0.45 after 0.3 s
// and the cards reach full size at 0.4 s. The 0.45 stands in three clips and has to be changed in
// all of them, or the dim jumps between states.
Controller popPanel(const std::string& dim, const std::vector<std::string>& cards, const std::string& in,
                    const std::string& out) {
  AnimationClip hidden, opening, shown, closing;
  hidden.track(dim, AnimProperty::Active).key(0, 0);
  opening.track(dim, AnimProperty::Active).key(0, 1);
  opening.track(dim, AnimProperty::Alpha).key(0, 0.0f, Ease::OutQuad).key(0.3f, 0.45f);
  shown.track(dim, AnimProperty::Alpha).key(0, 0.45f);
  closing.track(dim, AnimProperty::Alpha).key(0, 0.45f, Ease::InQuad).key(0.3f, 0.0f);
  // The switch-off waits for the end of the fade at 0.3 s. Cards are down to nothing at 0.25 s and
  // go off together with the dim.
  closing.track(dim, AnimProperty::Active).key(0, 1).key(0.3f, 0);
  for (const std::string& card : cards) {
    hidden.track(card, AnimProperty::Active).key(0, 0);
    opening.track(card, AnimProperty::Active).key(0, 1);
    opening.track(card, AnimProperty::Scale).key(0, 0.3f, Ease::OutBack).key(0.4f, 1.0f);
    shown.track(card, AnimProperty::Scale).key(0, 1.0f);
    closing.track(card, AnimProperty::Scale).key(0, 1.0f, Ease::InQuad).key(0.25f, 0.0f);
    closing.track(card, AnimProperty::Active).key(0, 1).key(0.3f, 0);
  }
  return comeAndGo("PopPanel", in, out, {"Hidden", "Opening", "Shown", "Closing"}, std::move(hidden),
                   std::move(opening), std::move(shown), std::move(closing));
}

// `alpha` is where Opening ends, what Shown holds and where Closing starts, so the three join
// without a step. Shown has no Active key and relies on Opening having switched the target on.
Controller fade(const std::string& target, float alpha, const std::string& in, const std::string& out) {
  AnimationClip hidden, opening, shown, closing;
  hidden.track(target, AnimProperty::Active).key(0, 0);
  opening.track(target, AnimProperty::Active).key(0, 1);
  opening.track(target, AnimProperty::Alpha).key(0, 0.0f, Ease::OutQuad).key(0.25f, alpha);
  shown.track(target, AnimProperty::Alpha).key(0, alpha);
  closing.track(target, AnimProperty::Alpha).key(0, alpha, Ease::InQuad).key(0.3f, 0.0f);
  closing.track(target, AnimProperty::Active).key(0, 1).key(0.3f, 0);
  return comeAndGo("Fade", in, out, {"Hidden", "Opening", "Shown", "Closing"}, std::move(hidden), std::move(opening),
                   std::move(shown), std::move(closing));
}

// Only the bubble changes size; the target around it is just switched on and off. It goes off at
// 0.25 s, exactly when the bubble has shrunk to nothing.
Controller overlay(const std::string& target, const std::string& bubble) {
  AnimationClip hidden, entering, shown, exiting;
  hidden.track(target, AnimProperty::Active).key(0, 0);
  entering.track(target, AnimProperty::Active).key(0, 1);
  entering.track(bubble, AnimProperty::Scale).key(0, 0.2f, Ease::OutBack).key(0.4f, 1.0f);
  shown.track(bubble, AnimProperty::Scale).key(0, 1.0f);
  exiting.track(bubble, AnimProperty::Scale).key(0, 1.0f, Ease::InQuad).key(0.25f, 0.0f);
  exiting.track(target, AnimProperty::Active).key(0, 1).key(0.25f, 0);
  // Exit is also answered while still entering, and Enter while still exiting, so a quick change
  // of mind need not wait for the running clip to end.
  return AnimatorController::Builder("Overlay")
      .trigger("Enter")
      .trigger("Exit")
      .state("Hidden", hidden)
      .state("Entering", entering)
      .state("Shown", shown)
      .state("Exiting", exiting)
      .transition("Hidden", "Entering")
      .on("Enter")
      .transition("Entering", "Shown")
      .exitTime()
      .transition("Shown", "Exiting")
      .on("Exit")
      .transition("Entering", "Exiting")
      .on("Exit")
      .transition("Exiting", "Hidden")
      .exitTime()
      .transition("Exiting", "Entering")
      .on("Enter")
      .build();
}

// A lost life swells to 1.3 in 0.12 s, then shrinks away by 0.4 s; a gained one pops up from
// nothing. Shown has no Active key, so entering it does not switch the icon on: that is left to
// Popping.
Controller lifeIcon() {
  AnimationClip shown, leaving, gone, popping;
  shown.track("", AnimProperty::Scale).key(0, 1.0f);
  leaving.track("", AnimProperty::Scale).key(0, 1.0f, Ease::OutQuad).key(0.12f, 1.3f, Ease::InQuad).key(0.4f, 0.0f);
  leaving.track("", AnimProperty::Active).key(0, 1).key(0.4f, 0);
  // Whole again once gone, so that showing it later shows it at its size.
  gone.track("", AnimProperty::Scale).key(0, 1.0f);
  gone.track("", AnimProperty::Active).key(0, 0);
  popping.track("", AnimProperty::Active).key(0, 1);
  popping.track("", AnimProperty::Scale).key(0, 0.0f, Ease::OutBack).key(0.4f, 1.0f);
  // Go works from every state, but Leave only from Shown and Popping, so a life that is already
  // leaving or gone does not play its exit again.
  return AnimatorController::Builder("LifeIcon")
      .trigger("Leave")
      .trigger("Go")
      .state("Shown", shown)
      .state("Leaving", leaving)
      .state("Gone", gone)
      .state("Popping", popping)
      .transition("*", "Popping")
      .on("Go")
      .transition("Shown", "Leaving")
      .on("Leave")
      .transition("Popping", "Leaving")
      .on("Leave")
      .transition("Leaving", "Gone")
      .exitTime()
      .transition("Popping", "Shown")
      .exitTime()
      .build();
}

// Swings the object to and fro with shrinking angles, ending upright at 0.55 s. `bubble` may be
// empty, as for the ad button; otherwise it names a child that is shown along with the shake and
// hidden at rest.
Controller shake(const std::string& trigger, const std::string& bubble) {
  AnimationClip rest, shaking;
  rest.track("", AnimProperty::Rotation).key(0, {0.0f});
  shaking.track("", AnimProperty::Rotation)
      .key(0, {0.0f}, Ease::InOutQuad)
      .key(0.08f, {-7.0f}, Ease::InOutQuad)
      .key(0.2f, {7.0f}, Ease::InOutQuad)
      .key(0.32f, {-5.0f}, Ease::InOutQuad)
      .key(0.44f, {3.0f}, Ease::InOutQuad)
      .key(0.55f, {0.0f});
  // Keeps the state at 2 s with or without a bubble, although the last swing ends at 0.55 s. The
  // bubble's keys below end at the same 2 s, so a change here has to be made there too.
  shaking.setLength(2.0f);
  if (!bubble.empty()) {
    rest.track(bubble, AnimProperty::Active).key(0, 0);
    shaking.track(bubble, AnimProperty::Active).key(0, 1).key(2.0f, 0);
    // Grown by 0.35 s, the bubble stands still until 1.7 s to be read, then shrinks in the last
    // 0.3 s.
    shaking.track(bubble, AnimProperty::Scale)
        .key(0, 0.0f, Ease::OutBack)
        .key(0.35f, 1.0f)
        .key(1.7f, 1.0f, Ease::InQuad)
        .key(2.0f, 0.0f);
  }
  return AnimatorController::Builder("Shake")
      .trigger(trigger)
      .state("Rest", rest)
      .state("Shaking", shaking)
      .transition("*", "Shaking")
      .on(trigger)
      .transition("Shaking", "Rest")
      .exitTime()
      .build();
}

// Everything happens to the child "Icon": it pops up at `from` and stays there, as Big has no exit
// by time, until `leave` sends it to `to`.
Controller flyer(glm::vec2 from, glm::vec2 to, float bigScale, const std::string& leave) {
  AnimationClip waiting, big, flying, landed;
  waiting.track("Icon", AnimProperty::Active).key(0, 0);
  waiting.track("Icon", AnimProperty::AnchoredPosition).key(0, {from.x, from.y});
  big.track("Icon", AnimProperty::Active).key(0, 1);
  big.track("Icon", AnimProperty::AnchoredPosition).key(0, {from.x, from.y});
  big.track("Icon", AnimProperty::Scale).key(0, 0.0f, Ease::OutBack).key(0.4f, bigScale);
  big.track("Icon", AnimProperty::Rotation).key(0, {-20.0f}, Ease::OutBack).key(0.5f, {0.0f});
  flying.track("Icon", AnimProperty::Active).key(0, 1).key(0.5f, 0);
  flying.track("Icon", AnimProperty::AnchoredPosition)
      .key(0, {from.x, from.y}, Ease::InOutCubic)
      .key(0.5f, {to.x, to.y});
  // The flight shrinks the icon whatever its first size: with a `bigScale` of 2 it goes from 1.6
  // to 0.45 in 0.5 s.
  flying.track("Icon", AnimProperty::Scale).key(0, bigScale * 0.8f, Ease::InQuad).key(0.5f, 0.45f);
  flying.track("Icon", AnimProperty::Rotation).key(0, {0.0f}).key(0.5f, {25.0f});
  landed.track("Icon", AnimProperty::Active).key(0, 0);
  // `leave` is answered from every state, even Waiting; Flying keys its own switch-on and start
  // position, so it does not need Big before it.
  return AnimatorController::Builder("Flyer")
      .trigger("Go")
      .trigger(leave)
      .state("Waiting", waiting)
      .state("Big", big)
      .state("Flying", flying)
      .state("Landed", landed)
      .transition("*", "Flying")
      .on(leave)
      .transition("*", "Big")
      .on("Go")
      .transition("Flying", "Landed")
      .exitTime()
      .build();
}

// Needs children named Spark0 up to one below `sparks`. With 0 the loop does not run, so nothing
// is divided by zero.
Controller burst(int sparks, float radius) {
  AnimationClip idle, play;
  for (int i = 0; i < sparks; ++i) {
    const std::string spark = "Spark" + std::to_string(i);
    // Spreads the sparks evenly round the circle, each odd one flying only 0.7 as far. With 8
    // sparks and a radius of 100, spark 0 ends at (100, 0), and spark 1, at 45 degrees and 70 out,
    // near (49.5, 49.5).
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sparks);
    const float r = radius * (i % 2 == 0 ? 1.0f : 0.7f);
    idle.track(spark, AnimProperty::Active).key(0, 0);
    play.track(spark, AnimProperty::Active).key(0, 1).key(0.7f, 0);
    play.track(spark, AnimProperty::AnchoredPosition)
        .key(0, {0.0f, 0.0f}, Ease::OutCubic)
        .key(0.7f, {std::cos(a) * r, std::sin(a) * r});
    play.track(spark, AnimProperty::Scale).key(0, 0.3f, Ease::OutBack).key(0.25f, 1.0f, Ease::InQuad).key(0.7f, 0.2f);
    play.track(spark, AnimProperty::Rotation).key(0, {0.0f}).key(0.7f, {180.0f});
  }
  return AnimatorController::Builder("Burst")
      .trigger("Play")
      .state("Idle", idle)
      .state("Play", play)
      .transition("*", "Play")
      .on("Play")
      .transition("Play", "Idle")
      .exitTime()
      .build();
}

// A swipe of 400 runs from 200 to -200 in 0.9 s. Both gestures loop until the other trigger comes;
// no transition leads back to Rest.
Controller hand(float swipe) {
  AnimationClip rest, swiping, clicking;
  rest.track("Hand", AnimProperty::AnchoredPosition).key(0, {0.0f, 0.0f});
  swiping.track("Hand", AnimProperty::AnchoredPosition)
      .key(0, {swipe * 0.5f, 0.0f}, Ease::InOutCubic)
      .key(0.9f, {-swipe * 0.5f, 0.0f})
      .key(1.4f, {-swipe * 0.5f, 0.0f}, Ease::InOutQuad)
      .key(1.8f, {swipe * 0.5f, 0.0f});
  // Slightly smaller while pressed, the hand grows back as it lifts at the end of the stroke. It
  // then fades to 0.3 and returns to its first position, size and alpha at 1.8 s, so the loop
  // closes without a jump.
  swiping.track("Hand", AnimProperty::Scale)
      .key(0, 1.0f)
      .key(0.15f, 0.9f)
      .key(0.85f, 0.9f)
      .key(1.0f, 1.0f)
      .key(1.8f, 1.0f);
  swiping.track("Hand", AnimProperty::Alpha).key(0, 1.0f).key(1.0f, 1.0f).key(1.3f, 0.3f).key(1.8f, 1.0f);
  // Place and alpha are set again because Click may cut a swipe short while the hand is off centre
  // and half faded.
  clicking.track("Hand", AnimProperty::AnchoredPosition).key(0, {0.0f, 0.0f});
  clicking.track("Hand", AnimProperty::Alpha).key(0, 1.0f);
  // The press and release end at 0.6 s; the equal key at 1.1 s adds a pause of half a second
  // before the next click.
  clicking.track("Hand", AnimProperty::Scale)
      .key(0, 1.0f, Ease::InQuad)
      .key(0.25f, 0.82f, Ease::OutBack)
      .key(0.6f, 1.0f)
      .key(1.1f, 1.0f);
  return AnimatorController::Builder("Hand")
      .trigger("Swipe")
      .trigger("Click")
      .state("Rest", rest)
      .state("Swiping", swiping)
      .loop()
      .state("Clicking", clicking)
      .loop()
      .transition("*", "Swiping")
      .on("Swipe")
      .transition("*", "Clicking")
      .on("Click")
      .build();
}

// The streaks make a half turn, from 40 to -140 degrees, and start to shrink at 0.7 s, before they
// go off at 1 s.
Controller whoosh() {
  AnimationClip idle, sweep;
  idle.track("Streaks", AnimProperty::Active).key(0, 0);
  sweep.track("Streaks", AnimProperty::Active).key(0, 1).key(1.0f, 0);
  sweep.track("Streaks", AnimProperty::Rotation).key(0, {40.0f}, Ease::OutCubic).key(1.0f, {-140.0f});
  sweep.track("Streaks", AnimProperty::Scale)
      .key(0, 0.9f, Ease::OutQuad)
      .key(0.2f, 1.0f)
      .key(0.7f, 1.0f, Ease::InQuad)
      .key(1.0f, 0.6f);
  return AnimatorController::Builder("Whoosh")
      .trigger("Enter")
      .state("Idle", idle)
      .state("Sweep", sweep)
      .transition("*", "Sweep")
      .on("Enter")
      .transition("Sweep", "Idle")
      .exitTime()
      .build();
}

// The axis is scaled to angles: (0, 1, 0) gives one full turn about y in each period. Its
// components have to be whole numbers, since 0.5 would end at 180 degrees and jump back when the
// loop restarts.
Controller turning(glm::vec3 axis, float period) {
  AnimationClip turn;
  const glm::vec3 end = axis * 360.0f;
  turn.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}).key(period, {end.x, end.y, end.z});
  return AnimatorController::Builder("Turning").state("Turn", turn).loop().build();
}

// The keys hold absolute positions, so `from` must be the object's own place. From (0, 5, 0) with
// offset (0, 1, 0) and period 4, it is at height 6 after 2 s and back at 5 after 4 s.
Controller drift(glm::vec3 from, glm::vec3 offset, float period) {
  AnimationClip move;
  const glm::vec3 to = from + offset;
  move.track("", AnimProperty::Position)
      .key(0, {from.x, from.y, from.z}, Ease::InOutQuad)
      .key(period * 0.5f, {to.x, to.y, to.z}, Ease::InOutQuad)
      .key(period, {from.x, from.y, from.z});
  return AnimatorController::Builder("Drift").state("Drift", move).loop().build();
}

// The rays turn until Out, then shrink and go off in 0.3 s. Gone has no way back, so this plays
// once.
Controller rays(const std::string& rays, float period) {
  AnimationClip turn, out, gone;
  turn.track(rays, AnimProperty::Rotation).key(0, {0.0f}).key(period, {-360.0f});
  turn.track(rays, AnimProperty::Scale).key(0, 1.0f);
  out.track(rays, AnimProperty::Scale).key(0, 1.0f, Ease::InQuad).key(0.3f, 0.0f);
  out.track(rays, AnimProperty::Active).key(0, 1).key(0.3f, 0);
  gone.track(rays, AnimProperty::Active).key(0, 0);
  return AnimatorController::Builder("Rays")
      .trigger("Out")
      .state("Turning", turn)
      .loop()
      .state("Out", out)
      .state("Gone", gone)
      .transition("Turning", "Out")
      .on("Out")
      .transition("Out", "Gone")
      .exitTime()
      .build();
}

// Starts and ends at scale 1 with `peak` at half the period, so the beat repeats without a jump; a
// peak below 1 makes it shrink instead.
Controller pulse(float peak, float period) {
  AnimationClip beat;
  beat.track("", AnimProperty::Scale)
      .key(0, 1.0f, Ease::InOutQuad)
      .key(period * 0.5f, peak, Ease::InOutQuad)
      .key(period, 1.0f);
  return AnimatorController::Builder("Pulse").state("Pulse", beat).loop().build();
}

}  // namespace atlas::menumotions
