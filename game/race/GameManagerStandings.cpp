// The race's standings: the paint of the planes, the rivals' names, the placement ladder, the plates on
// screen and the scenery boost after a correct answer.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/SheetCells.h"
#include "game/content/DataManager.h"
#include "game/content/LocalText.h"
#include "game/content/UiText.h"
#include "game/presentation/RotateAround.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerName.h"
#include "game/race/GameManager.h"
#include "game/race/Plane.h"

namespace atlas {

// The livery is the texture offset of the second material, so the renderer needs at least two.
void GameManager::paintLivery(engine::MeshRenderer* renderer, int livery) {
  renderer->material(1)->setMainTextureOffset(art::sheet::cellOffset(livery));
}

// The player's own livery goes on both the take-off plane and the plane in flight. Rivals are
// drawn separately for the two scenes and may share a livery with each other, but not with the
// player.
void GameManager::SetPlanes() {
  const int own = player_->GetChar();
  auto other = [&] {
    // Draws from 0 to 5 and repeats until the result differs from the player's livery.
    int c = engine().random().range(0, 6);
    while (c == own) c = engine().random().range(0, 6);
    return c;
  };
  paintLivery(comps.playerTakeoffPlane->getInChildren<engine::MeshRenderer>(true), own);
  paintLivery(world.playerPlane->getInChildren<engine::MeshRenderer>(true), own);
  for (engine::Animator* t : comps.takeoffPlanes)
    paintLivery(t->object().getInChildren<engine::MeshRenderer>(true), other());
  for (Plane* p : comps.enemies) paintLivery(p->object().getInChildren<engine::MeshRenderer>(true), other());
}

void GameManager::SetNPCNames() {
  const std::vector<std::string>& pool = data.dataManager->botNames;
  const int n = static_cast<int>(pool.size());
  if (n < 8) engine::Log::warning("Only {} rival names are known; some rivals share a name", n);
  // Filled with eight empty strings first, so the label loops below can index all eight even when
  // the name list is empty.
  botNames.assign(8, std::string());
  std::vector<bool> used(pool.size(), false);
  int usedCount = 0;
  for (size_t i = 0; i < 8 && n > 0; ++i) {
    // Distinct names while there are unused ones; with a short list the names come round again.
    if (usedCount == n) {
      // With five known names, the first five rivals use them all; the marks are then cleared and
      // the last three draw from the full list again. This also guarantees that the redraw loop
      // below finds a free name.
      std::fill(used.begin(), used.end(), false);
      usedCount = 0;
    }
    int k = engine().random().range(0, n);
    while (used[static_cast<size_t>(k)]) k = engine().random().range(0, n);
    used[static_cast<size_t>(k)] = true;
    ++usedCount;
    botNames[i] = pool[static_cast<size_t>(k)];
  }
  // Slots 0 to 2 of the ladder hold rivals and slot 3 the player. SwapPlacements() later moves the
  // player up from that slot.
  for (size_t i = 0; i < 3; ++i) comps.names[i]->object().getInChildren<engine::Text>(true)->text = botNames[i];
  for (size_t k = 0; k < 8; ++k) comps.enemyNames[k]->text = botNames[k];
  comps.names[3]->object().getInChildren<engine::Text>(true)->text = playerName(player_, data.dataManager);
}

// Moves the player to place `num` and brings planes, sounds and plates into line. Place 9 moves no
// plane and only refreshes the label and plates.
void GameManager::PlayerPlacementChange(int num) {
  const int old = currentPlacement;
  currentPlacement = num;
  if (num < old) sound->play(sounds::Climb);
  if (num != 9) {
    if (old > num) {
      // Passes one rival at a time, nearest first, which relies on the rivals being listed by
      // starting place. Going from 9 to 7 swaps with index 7, then 6: the player goes 9, 8, 7 and
      // those rivals drop to 9 and 8.
      for (int e = old - 2; e >= num - 1; --e) comps.playerPlane->SwapPlacement(*comps.enemies[static_cast<size_t>(e)]);
    }
    for (Plane* rival : comps.enemies) {
      // Even rivals that were not passed get a new angle, since it depends on the player's place.
      // With 10 degrees of spacing, a rival in place 5 goes to 20 degrees when the player reaches
      // place 7.
      const float target =
          rival->data.planeSpacing * static_cast<float>(comps.playerPlane->data.placement - rival->data.placement);
      rival->startRoutine(rival->Move(target));
    }
    if (num < 4) {
      comps.playerPlate->get<engine::Animator>()->setEnabled(false);
      // Places count from 1 and slots from 0, so reaching place 3 swaps slots 3 and 2. This needs
      // the top places to be climbed one by one, as UpdateRacePosition() does.
      SwapPlacements(num, num - 1);
      return;
    }
  }
  comps.playerPlacement->getInChildren<engine::Text>(true)->text = placementLabel(num);
  if (comps.playerPlate->parent()->activeSelf()) {
    comps.playerPlacement->get<engine::Animator>()->setTrigger(triggers::Enter);
    comps.playerPlate->get<engine::Animator>()->setTrigger(triggers::Enter);
  }
}

std::string GameManager::placementLabel(int num) const {
  // The places the label can show (from fourth place on the plates tell the rest).
  switch (num) {
    case 4:
      return localText(data.dataManager, UiText::racePlace4th);
    case 5:
      return localText(data.dataManager, UiText::racePlace5th);
    case 7:
      return localText(data.dataManager, UiText::racePlace7th);
    case 9:
      return localText(data.dataManager, UiText::racePlace9th);
    default:
      return std::to_string(num);
  }
}

// Expects the count to grow by one per call, so that no rung is skipped. A fourth right answer,
// for instance, keeps the player in fifth place.
void GameManager::UpdateRacePosition() {
  // The player's place as a fixed function of the correct answers; a count not listed changes nothing.
  switch (correctCount) {
    case 1:
      PlayerPlacementChange(7);
      break;
    case 3:
      PlayerPlacementChange(5);
      break;
    case 5:
      PlayerPlacementChange(4);
      break;
    case 7:
      PlayerPlacementChange(3);
      break;
    case 8:
      PlayerPlacementChange(2);
      break;
    case 9:
      PlayerPlacementChange(1);
      break;
    default:
      break;
  }
}

void GameManager::SwapPlacements(int from, int to) {
  const size_t hi = static_cast<size_t>(std::max(from, to));
  const size_t lo = static_cast<size_t>(std::min(from, to));
  // Started before the swap, while the higher index still holds the name that climbs. The routine
  // takes the two pointers by value, so reordering the list does not disturb it.
  startRoutine(Move(comps.names[hi], comps.names[lo]));
  std::swap(comps.names[static_cast<size_t>(from)], comps.names[static_cast<size_t>(to)]);
}

// Slides one name up and the other down by 150 units for a second, growing and shrinking them by
// 0.1. Each frame covers a share of the remaining way, so the end is approached, not hit: at 60
// frames per second about 0.8 units remain.
engine::Routine GameManager::Move(engine::RectTransform* up, engine::RectTransform* down) {
  float duration = 1.0f;
  constexpr float kSpeed = 5.0f;
  const glm::vec2 upPos = up->anchoredPosition + glm::vec2(0.0f, 150.0f);
  const glm::vec2 downPos = down->anchoredPosition - glm::vec2(0.0f, 150.0f);
  const glm::vec3 upScale(up->object().transform().localScale().x + 0.1f);
  const glm::vec3 downScale(down->object().transform().localScale().x - 0.1f);
  while (duration > 0.0f) {
    const float dt = engine().time().deltaTime();
    // Caps the share at the whole way, so a frame longer than 0.2 seconds cannot overshoot.
    const float t = std::clamp(kSpeed * dt, 0.0f, 1.0f);
    up->anchoredPosition = glm::mix(up->anchoredPosition, upPos, t);
    up->object().transform().setLocalScale(glm::mix(up->object().transform().localScale(), upScale, t));
    down->anchoredPosition = glm::mix(down->anchoredPosition, downPos, t);
    down->object().transform().setLocalScale(glm::mix(down->object().transform().localScale(), downScale, t));
    duration -= dt;
    co_await engine::nextFrame();
  }
}

void GameManager::setSceneryAcc(float acc) {
  for (engine::Object* parent : {comps.rotateParent, comps.cloudParent}) {
    for (size_t i = 0; i < parent->childCount(); ++i)
      if (auto* r = parent->child(i)->get<RotateAround>()) r->acc = acc;
  }
}

// Speeds the scenery up by speedStep over 0.3 seconds, holds it for 1.7, then slows it at twice
// speedStep per second for 0.5. With a step of 3 that is about 3 up and 3 down again, give or take
// a frame.
engine::Routine GameManager::SpinAccelarate() {
  float clock = 0.0f;
  auto step = [&](float rate) {
    const float dt = engine().time().deltaTime();
    clock += dt;
    comps.rotMult += rate * dt;
    // The world material and the rotating scenery get the same value, so ground and clouds change
    // speed together.
    comps.world->setFloat("spd", comps.rotMult);
    setSceneryAcc(comps.rotMult);
  };
  step(comps.speedStep / 0.3f);
  while (clock < 0.3f) {
    co_await engine::nextFrame();
    step(comps.speedStep / 0.3f);
  }
  clock = 0.0f;
  co_await engine::wait(1.7f);
  while (clock < 0.5f) {
    step(-2.0f * comps.speedStep);
    co_await engine::nextFrame();
  }
}

}  // namespace atlas
