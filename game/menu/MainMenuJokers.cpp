// Free jokers with their timers, and the reward animation that shows every credit made while the menu
// is open: a backdrop, bursts, icons flying into the counters, counters ticking up, lives popping in.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RealTimeKeeper.h"

namespace atlas {
namespace {
constexpr float kAnim = 0.5f;  // an icon's flight into its counter
constexpr float kGo = 0.8f;    // the big icon's pop before it flies
}  // namespace

void MainMenuManager::UpdateJokerCounts() {
  const auto& counts = PlayerData::instance->JokerCounts();
  for (size_t i = 0; i < w_.jokerCounts.size() && i < counts.size(); ++i) {
    w_.jokerCounts[i]->text = std::to_string(counts[i]);
    jokerNums[i] = counts[i];
  }
}

void MainMenuManager::CheckFreeJoker() {
  const auto& counts = PlayerData::instance->JokerCounts();
  for (size_t k = 0; k < 3; ++k) {
    if (counts[k] >= 1) {
      show(w_.timeParents[k], false);
      freeAvailables[k] = false;
    } else {
      // The timer has run since the last free joker of this kind, so it may be due already.
      freeAvailables[k] = true;
    }
  }
}

engine::Routine MainMenuManager::UpdateFreeTimer() {
  co_await engine::wait(0.5f);
  for (;;) {
    for (size_t k = 0; k < w_.jokerTimeKeepers.size(); ++k) {
      RealTimeKeeper* keeper = w_.jokerTimeKeepers[k];
      if (keeper->checkDone()) GiveFreeJoker();
      w_.timeFills[k]->fillAmount = std::clamp(1.0f - keeper->Fraction(), 0.0f, 1.0f);
    }
    co_await engine::wait(1.0f);
  }
}

void MainMenuManager::GiveFreeJoker() {
  std::vector<int> due(3, 0);
  bool any = false;
  for (size_t k = 0; k < 3; ++k) {
    due[k] = freeAvailables[k] && w_.jokerTimeKeepers[k]->checkDone() ? 1 : 0;
    any |= due[k] != 0;
  }
  if (!any) return;
  if (!free()) {
    // One retry waits for the menu to be free; it gives whatever is due then.
    if (!jokerRetry_) startRoutine(WaitToGiveJoker());
    return;
  }
  PlayerData::instance->AddJoker({0, 1, 2}, due);
  for (size_t k = 0; k < 3; ++k) {
    if (!due[k]) continue;
    w_.jokerTimeKeepers[k]->ResetRefTime();
    freeAvailables[k] = false;
  }
}

engine::Routine MainMenuManager::WaitToGiveJoker() {
  jokerRetry_ = true;
  do {
    co_await engine::wait(0.1f);
  } while (!free());
  jokerRetry_ = false;
  GiveFreeJoker();
}

std::array<int, 3> MainMenuManager::creditedSinceShown() const {
  const auto& counts = PlayerData::instance->JokerCounts();
  return {counts[0] - jokerNums[0], counts[1] - jokerNums[1], counts[2] - jokerNums[2]};
}

bool MainMenuManager::countersCovered() const { return servicePanels_ > 0 || dailyOffered_; }

void MainMenuManager::CountJokers() {
  if (broken_ || !PlayerData::instance) return;
  if (animating_ || countersCovered()) {
    // The running animation flies what it counted at its start, and icons flying into counters under a
    // panel would go unseen: this credit flies once they are free.
    countQueued_ = true;
    return;
  }
  animating_ = true;
  countQueued_ = false;  // this animation counts every credit made so far
  hold();
  startRoutine(JokerSpawner(creditedSinceShown()));
}

engine::Routine MainMenuManager::JokerSpawner(std::array<int, 3> diffs) {
  fire(w_.jokerBg, "In");
  co_await engine::wait(0.1f);
  for (engine::Animator* burst : w_.poppers) fire(burst, "Play");
  playSound(sounds::Sparkle);

  const std::vector<engine::Animator*>* kinds[3] = {&w_.twicePrefabs, &w_.halfPrefabs, &w_.timePrefabs};
  for (int id = 0; id < 3; ++id) {
    const int d = diffs[static_cast<size_t>(id)];
    if (d <= 0) continue;
    const std::vector<engine::Animator*>& icons = *kinds[id];
    fire(icons[0], "Go");
    co_await engine::wait(kGo);
    for (int u = 0; u < d; ++u) {
      // The big icon flies last; the small ones take turns before it.
      size_t icon = 0;
      if (u != d - 1) {
        const size_t r = static_cast<size_t>(u) % icons.size();
        icon = r == 0 ? 1 : r;
      }
      fire(icons[icon], "Leave");
      startRoutine(IndividualJokerRoutine(id, kAnim));
      co_await engine::wait(0.1f);
    }
    co_await engine::wait(kAnim);
  }

  bool livesFlew = false;
  if (!w_.pro) {
    const int from = life, to = std::min(savedLives(), static_cast<int>(w_.lifePrefabs.size()));
    if (from < to) {
      livesFlew = true;
      fire(w_.lifePrefabs[static_cast<size_t>(to - 1)], "Go");
      co_await engine::wait(kGo);
      for (int i = std::max(from, 0); i < to; ++i) {
        fire(w_.lifePrefabs[static_cast<size_t>(i)], ("Leave" + std::to_string(i)).c_str());
        startRoutine(IndividualLifeRoutine(i, kAnim));
        co_await engine::wait(0.2f);
      }
    }
    ManageLives();
  }
  if (livesFlew) co_await engine::wait(kAnim);

  fire(w_.jokerBg, "Out");
  CheckFreeJoker();
  if (countQueued_) {
    countQueued_ = false;
    startRoutine(JokerSpawner(creditedSinceShown()));
    co_return;
  }
  animating_ = false;
  release();
}

engine::Routine MainMenuManager::IndividualJokerRoutine(int id, float time) {
  co_await engine::wait(time - 1.0f / 30.0f);
  engine::Text* counter = w_.jokerCounts[static_cast<size_t>(id)];
  if (engine::Object* parent = counter->object().parent()) fire(parent->get<engine::Animator>(), "Pop");
  co_await engine::wait(1.0f / 30.0f);
  const size_t i = static_cast<size_t>(id);
  counter->text = std::to_string(jokerNums[i] + 1);
  ++jokerNums[i];
  playSound(sounds::RewardTick);
}

}  // namespace atlas
