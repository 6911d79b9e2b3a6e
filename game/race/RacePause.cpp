#include "game/race/RacePause.h"

#include "engine/core/Object.h"
#include "game/race/GameManager.h"

namespace atlas {

void RacePause::Open() {
  if (!race || !panel || panel->activeSelf()) return;
  wasRunning_ = !race->timer.paused;
  race->StopTimer();
  panel->setActive(true);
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
