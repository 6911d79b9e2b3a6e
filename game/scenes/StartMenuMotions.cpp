/*
 * Builds the animation controllers for the start and character screens. Each function keys local
 * clips, gives them to a Builder as named states and returns the built Controller; no state is
 * shared between calls. The language panel and the character are state machines moved by triggers
 * and a parameter, while the other four loop a single state. The tracks write local position,
 * rotation and scale outright, so the start screen puts the animated node under a placed parent or
 * hangs the styled model below it.
 */
#include "game/scenes/StartMenuMotions.h"

#include "engine/anim/AnimatorController.h"
#include "game/presentation/Triggers.h"
#include "game/start/CharSelectManager.h"
#include "game/start/ChooseIdle.h"

namespace atlas::motions {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimCompare;
using engine::AnimProperty;
using engine::Ease;

// Enter is accepted from Closed and Closing, Leave from Opening and Open, so the player can turn
// the panel round in mid-motion. Opening and Closing move on by themselves when their clips end.
Controller languagePanel() {
  AnimationClip closed, opening, open, closing;
  closed.value("", "opacity").key(0, 0.0f);
  closed.value("", "raycastTarget").key(0, 0.0f);
  closed.track("", AnimProperty::Scale).key(0, 0.85f);
  opening.value("", "opacity").key(0, 0.0f, Ease::OutCubic).key(0.2f, 1.0f);
  // Touches count from the first moment of opening, before the fade has finished at 0.2 s. Closing
  // does the reverse and drops them at its start, so a fading panel cannot be pressed.
  opening.value("", "raycastTarget").key(0, 1.0f);
  opening.track("", AnimProperty::Scale).key(0, 0.85f, Ease::OutBack).key(0.3f, 1.0f);
  open.value("", "opacity").key(0, 1.0f);
  open.value("", "raycastTarget").key(0, 1.0f);
  open.track("", AnimProperty::Scale).key(0, 1.0f);
  closing.value("", "opacity").key(0, 1.0f, Ease::InQuad).key(0.18f, 0.0f);
  closing.value("", "raycastTarget").key(0, 0.0f);
  // Ends at 0.9 while Closed holds 0.85; the step is not seen because the opacity has reached 0 at
  // the same 0.18 s.
  closing.track("", AnimProperty::Scale).key(0, 1.0f, Ease::InQuad).key(0.18f, 0.9f);
  return AnimatorController::Builder("LanguagePanel")
      .trigger(triggers::Enter)
      .trigger(triggers::Leave)
      .state("Closed", closed)
      .state("Opening", opening)
      .state("Open", open)
      .state("Closing", closing)
      .transition("Closed", "Opening")
      .on(triggers::Enter)
      .transition("Closing", "Opening")
      .on(triggers::Enter)
      .transition("Opening", "Open")
      .exitTime()
      .transition("Open", "Closing")
      .on(triggers::Leave)
      .transition("Opening", "Closing")
      .on(triggers::Leave)
      .transition("Closing", "Closed")
      .exitTime()
      .build();
}

Controller characterIdle() {
  AnimationClip appear, rest, breathe, look, hop, chosen;
  // Position and rotation are pinned to zero because Appear can cut into any state, for instance a
  // hop in mid-air or a half-finished look, and must still start from the stand.
  appear.track("", AnimProperty::Position).key(0, {0.0f, 0.0f, 0.0f});
  appear.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f});
  appear.track("", AnimProperty::Scale).key(0, 0.6f, Ease::OutBack).key(0.3f, 1.0f);
  // The rest pose sets all three properties. Breathe, Look and Hop each key only some of them and
  // are entered only from Idle, so what they leave out is already at rest.
  rest.track("", AnimProperty::Position).key(0, {0.0f, 0.0f, 0.0f});
  rest.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f});
  rest.track("", AnimProperty::Scale).key(0, 1.0f);
  breathe.track("", AnimProperty::Scale)
      .key(0, {1.0f, 1.0f, 1.0f}, Ease::InOutQuad)
      .key(1.2f, {1.02f, 1.04f, 1.02f}, Ease::InOutQuad)
      .key(2.4f, {1.0f, 1.0f, 1.0f});
  look.track("", AnimProperty::Rotation)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad)
      .key(0.8f, {0.0f, 28.0f, 0.0f}, Ease::InOutQuad)
      .key(1.8f, {0.0f, -28.0f, 0.0f}, Ease::InOutQuad)
      .key(2.6f, {0.0f, 0.0f, 0.0f});
  // Two jumps, 0.22 high and then 0.16, landing at 0.44 s and 0.88 s. The last key repeats the
  // ground position to keep a pause until 1.4 s.
  hop.track("", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(0.22f, {0.0f, 0.22f, 0.0f}, Ease::InQuad)
      .key(0.44f, {0.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(0.66f, {0.0f, 0.16f, 0.0f}, Ease::InQuad)
      .key(0.88f, {0.0f, 0.0f, 0.0f})
      .key(1.4f, {0.0f, 0.0f, 0.0f});
  // The squashes at 0, 0.44 and 0.88 s fall on the take-off and the two landings of the position
  // track; retime both tracks together.
  hop.track("", AnimProperty::Scale)
      .key(0, {1.06f, 0.92f, 1.06f}, Ease::OutQuad)
      .key(0.2f, {1.0f, 1.0f, 1.0f})
      .key(0.44f, {1.06f, 0.92f, 1.06f}, Ease::OutQuad)
      .key(0.64f, {1.0f, 1.0f, 1.0f})
      .key(0.88f, {1.05f, 0.94f, 1.05f}, Ease::OutQuad)
      .key(1.1f, {1.0f, 1.0f, 1.0f});
  // One jump, 0.7 high at 0.35 s and down at 0.7 s, when the turn also completes and the landing
  // squash begins. The pose is then held to 1.6 s.
  chosen.track("", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::OutQuad)
      .key(0.35f, {0.0f, 0.7f, 0.0f}, Ease::InQuad)
      .key(0.7f, {0.0f, 0.0f, 0.0f})
      .key(1.6f, {0.0f, 0.0f, 0.0f});
  // The turn stays at 360 degrees, the same orientation as 0, so going back to Idle shows no spin
  // backwards.
  chosen.track("", AnimProperty::Rotation)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutCubic)
      .key(0.7f, {0.0f, 360.0f, 0.0f})
      .key(1.6f, {0.0f, 360.0f, 0.0f});
  chosen.track("", AnimProperty::Scale)
      .key(0, {1.1f, 0.85f, 1.1f}, Ease::OutBack)
      .key(0.25f, {1.0f, 1.0f, 1.0f})
      .key(0.7f, {1.12f, 0.86f, 1.12f}, Ease::OutBack)
      .key(1.0f, {1.0f, 1.0f, 1.0f});
  // The parameter starts at 0, which matches no transition, so the figure stays in Idle until it
  // becomes 1, 2 or 3. With 2, for example, Look plays its 2.6 s and returns to Idle, where the
  // parameter is tested again.
  return AnimatorController::Builder("CharacterIdle")
      .trigger(CharSelectManager::kResetIdle)
      .trigger(CharSelectManager::kChosen)
      .intParameter(ChooseIdle::kParameter, 0)
      .state("Idle", rest)
      .state("Appear", appear)
      .state("Breathe", breathe)
      .state("Look", look)
      .state("Hop", hop)
      .state("Chosen", chosen)
      .transition("*", "Appear")
      .on(CharSelectManager::kResetIdle)
      .transition("Appear", "Idle")
      .exitTime()
      .transition("*", "Chosen")
      .on(CharSelectManager::kChosen)
      .transition("Idle", "Breathe")
      .when(ChooseIdle::kParameter, AnimCompare::Equal, 1)
      .transition("Idle", "Look")
      .when(ChooseIdle::kParameter, AnimCompare::Equal, 2)
      .transition("Idle", "Hop")
      .when(ChooseIdle::kParameter, AnimCompare::Equal, 3)
      .transition("Breathe", "Idle")
      .exitTime()
      .transition("Look", "Idle")
      .exitTime()
      .transition("Hop", "Idle")
      .exitTime()
      .transition("Chosen", "Idle")
      .exitTime()
      .build();
}

// `seconds` is the time of the second key, so it must be above zero. The clip ends on the
// orientation it began with, which hides the loop's seam.
Controller turntable(float seconds) {
  AnimationClip turn;
  turn.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}).key(seconds, {0.0f, 360.0f, 0.0f});
  return AnimatorController::Builder("Turntable").state("Turn", turn).loop().build();
}

// One turn takes 0.2 s, which is five turns a second.
Controller propeller() {
  AnimationClip spin;
  spin.track("", AnimProperty::Rotation).key(0, {0.0f, 0.0f, 0.0f}).key(0.2f, {0.0f, 0.0f, 360.0f});
  return AnimatorController::Builder("Propeller").state("Spin", spin).loop().build();
}

// The first and last keys are equal, so the 3.2 s loop closes without a jump. The bob starts from
// a local zero, so the animator belongs on a child of the placed object, as in the start screen.
Controller hover() {
  AnimationClip drift;
  drift.track("", AnimProperty::Position)
      .key(0, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad)
      .key(1.6f, {0.0f, 0.25f, 0.0f}, Ease::InOutQuad)
      .key(3.2f, {0.0f, 0.0f, 0.0f});
  drift.track("", AnimProperty::Rotation)
      .key(0, {0.0f, 0.0f, -6.0f}, Ease::InOutQuad)
      .key(1.6f, {-3.0f, 0.0f, 6.0f}, Ease::InOutQuad)
      .key(3.2f, {0.0f, 0.0f, -6.0f});
  return AnimatorController::Builder("Hover").state("Hover", drift).loop().build();
}

// The ends differ, so the object jumps back at each loop; both should lie out of view. The first
// start screen cloud goes from x = -9 to 9 in 38 s, about 0.47 units a second.
Controller drift(glm::vec3 from, glm::vec3 to, float seconds) {
  AnimationClip move;
  move.track("", AnimProperty::Position).key(0, {from.x, from.y, from.z}).key(seconds, {to.x, to.y, to.z});
  return AnimatorController::Builder("Drift").state("Drift", move).loop().build();
}

}  // namespace atlas::motions
