#include "game/race/RacePause.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundManager.h"
#include "game/race/GameManager.h"

namespace atlas {

void RacePause::Open() {
  if (!race || !panel || panel->activeSelf()) return;
  wasRunning_ = !race->timer.paused;
  race->StopTimer();
  panel->setActive(true);
  showSoundState();
}

void RacePause::ToggleSound() {
  auto* caller = object().get<SoundCaller>();
  if (!caller || !caller->sound) return;
  if (caller->sound->muted) {
    caller->unmuteAll();
  } else {
    caller->muteAll();
  }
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
  if (wasRunning_ && race) race->ResumeTimer();
  wasRunning_ = false;
}

void RacePause::Retry() {
  if (panel) panel->setActive(false);
  if (race) race->Retry();
}

void RacePause::Leave() {
  if (panel) panel->setActive(false);
  if (race) race->Continue();
}

}  // namespace atlas
