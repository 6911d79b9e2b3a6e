/*
 * Runs the pause menu: a panel holding either the card of choices or the question whether to
 * leave. Opening it holds the race's countdown, and the ways out release that hold again. The
 * panel's active flag is the open state, so no separate flag has to be kept in step.
 */
#include "game/race/RacePause.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundManager.h"
#include "game/race/GameManager.h"

namespace atlas {

bool RacePause::isOpen() const { return panel && panel->activeSelf(); }

bool RacePause::asking() const { return isOpen() && confirm && confirm->activeSelf(); }

void RacePause::Open() {
  // An open menu is left as it is, so a second call neither holds the countdown again nor drops
  // the leave question.
  if (!race || !panel || panel->activeSelf()) return;
  race->HoldCountdown(true);
  // Set before the panel appears, so the menu starts on its choices even if it was last closed
  // from the leave question.
  showChoices();
  panel->setActive(true);
  showSoundState();
}

void RacePause::showChoices() {
  show(card, true);
  show(confirm, false);
}

void RacePause::ToggleSound() {
  auto* caller = object().get<SoundCaller>();
  if (!caller || !caller->sound) return;
  if (caller->sound->muted) {
    caller->unmuteAll();
  } else {
    caller->muteAll();
  }
  // Reads the mute state back after the change, so the icons follow the sound itself.
  showSoundState();
}

void RacePause::showSoundState() {
  const auto* caller = object().get<SoundCaller>();
  const bool muted = caller && caller->sound && caller->sound->muted;
  if (soundOn) soundOn->object().setActive(!muted);
  if (soundOff) soundOff->object().setActive(muted);
}

void RacePause::Resume() {
  if (!panel) return;
  panel->setActive(false);
  if (race) race->HoldCountdown(false);
}

void RacePause::Retry() {
  if (!race) return;
  race->Retry();  // the race is over from here: nothing it does after this is kept
  close();
}

void RacePause::AskLeave() {
  if (!isOpen()) return;
  show(card, false);
  show(confirm, true);
}

void RacePause::StayInRace() {
  if (asking()) showChoices();
}

void RacePause::Leave() {
  if (!race) return;
  race->Continue();
  close();
}

// Steps back one level: from the leave question to the choices, from the choices to the race.
void RacePause::Back() {
  if (asking()) {
    StayInRace();
  } else if (isOpen()) {
    Resume();
  }
}

// Uses `race` unchecked; Retry() and Leave() have both tested it before they call this.
void RacePause::close() {
  if (panel) panel->setActive(false);
  race->HoldCountdown(false);
}

void RacePause::remap(const engine::CloneContext& ctx) {
  race = ctx.map(race);
  panel = ctx.map(panel);
  card = ctx.map(card);
  confirm = ctx.map(confirm);
  soundOn = ctx.map(soundOn);
  soundOff = ctx.map(soundOff);
}

}  // namespace atlas
