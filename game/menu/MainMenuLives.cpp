// The menu's lives: regeneration at entry, the life icons, the life for a rewarded ad, and the icons'
// part in the reward animation.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/menu/AdWait.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RealTimeKeeper.h"

namespace atlas {

void MainMenuManager::CheckForExtraLife() {
  life = savedLives();
  if (life >= maxLives()) {
    // While the lives are full the timer keeps starting over, so a missing life takes a whole period.
    w_.lifeTimeKeeper->ResetRefTime();
    return;
  }
  if (!w_.lifeTimeKeeper->checkDone()) return;
  // One life for the period that ended, and one for every whole period since.
  const int regained = 1 + w_.lifeTimeKeeper->checkAmount();
  life = std::min(life + regained, maxLives());
  w_.lifeTimeKeeper->ResetRefTime();
  PlayerData::instance->SetLives(life);
}

void MainMenuManager::ManageLives() {
  life = savedLives();
  const size_t shown = std::min(static_cast<size_t>(std::max(life, 0)), w_.scene.lives.size());
  for (size_t i = 0; i < shown; ++i) show(&w_.scene.lives[i]->object(), true);
  if (life < maxLives()) return;
  for (engine::Button* b : w_.lifePurchases) {
    b->interactable = false;
    show(b->object().child(0), true);
  }
}

void MainMenuManager::ShowAd() {
  if (broken_ || leaving_ || adLifeAsked_) return;
  std::unique_ptr<AdWait> ad = showAd(AdType::Rewarded, 1);
  if (!ad) return;
  playSound(sounds::ButtonTap);
  startRoutine(WaitForAdLife(std::move(ad)));
}

engine::Routine MainMenuManager::WaitForAdLife(std::unique_ptr<AdWait> ad) {
  adLifeAsked_ = true;
  hold();
  co_await engine::until([&ad] { return ad->over(); });
  adLifeAsked_ = false;
  release();
  // Only a reward for this very ad pays; an ad closed early, failing or timing out ends the request.
  if (ad->outcome() == AdWait::Outcome::Rewarded) AdWatched();
}

void MainMenuManager::AdWatched() {
  show(&w_.scene.adLifeButton->object(), false);
  PlayerData::instance->SetLives(std::min(savedLives() + 1, maxLives()));
  CountJokers();
}

engine::Routine MainMenuManager::EnableAdButton() {
  co_await engine::wait(1.0f);
  if (w_.scene.adLifeButton->object().activeInHierarchy()) fire(w_.scene.adLifeButton, "Go");
}

engine::Routine MainMenuManager::IndividualLifeRoutine(int id, float time) {
  co_await engine::wait(time);
  engine::Animator* icon = w_.scene.lives[static_cast<size_t>(id)];
  show(&icon->object(), true);
  playSound(sounds::LifeGained);
  co_await engine::nextFrame();
  fire(icon, "Go");
}

}  // namespace atlas
