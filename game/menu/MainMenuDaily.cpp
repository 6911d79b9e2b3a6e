// The daily reward: a seven-day streak offered once a period, in a panel that slides in when the menu is
// free, lapsing back to the first day when a day is missed.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RealTimeKeeper.h"

namespace atlas {

void MainMenuManager::CheckDailyAvailable() {
  if (w_.dailyCancelKeeper->checkDone()) {
    // Not claimed in time: the streak starts over, and its first day is due at once.
    PlayerData::instance->SetDaily(0);
    dailyAvailable = true;
  } else if (w_.dailyKeeper->checkDone()) {
    dailyAvailable = true;
  }
  UpdateDailyScreen();
}

void MainMenuManager::UpdateDailyScreen() {
  const int s = std::clamp(PlayerData::instance->GetDaily(), 0, 6);
  show(w_.scene.dailySymbols[static_cast<size_t>(s)], true);
  for (int i = 0; i < s; ++i) show(w_.scene.dailyTicks[static_cast<size_t>(i)], true);
}

engine::Routine MainMenuManager::WaitForDaily() {
  while (!free()) co_await engine::nextFrame();
  fire(w_.scene.dailyPanel, "In");
  playSound(sounds::DailyPanel);
  dailyAvailable = false;
  dailyOffered_ = true;
  hold();  // until the claim, whose reward animation then holds the menu until it ends
}

void MainMenuManager::GiveDaily() {
  if (broken_ || !dailyOffered_) return;  // one claim per offered reward, however often the button is tapped
  dailyOffered_ = false;
  fire(w_.scene.dailyPanel, "Out");
  playSound(sounds::DailyClaimed);
  PlayerData& player = *PlayerData::instance;
  const int s = std::clamp(player.GetDaily(), 0, 6);
  const std::array<int, 3>& reward = w_.dailyRewards[static_cast<size_t>(s)];
  player.AddJoker({0, 1, 2}, {reward[0], reward[1], reward[2]});
  player.SetDaily(s + 1 > 6 ? 0 : s + 1);
  w_.dailyKeeper->ResetRefTime();
  w_.dailyCancelKeeper->ResetRefTime();
  release();
}

}  // namespace atlas
