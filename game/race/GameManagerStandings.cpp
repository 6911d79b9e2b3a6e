// The race's standings: the paint of the planes, the rivals' names, the placement ladder, the plates on
// screen and the scenery boost after a correct answer.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/RotateAround.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/PlayerData.h"
#include "game/race/GameManager.h"
#include "game/race/Plane.h"

namespace atlas {

void GameManager::paintLivery(engine::MeshRenderer* renderer, int livery) {
  if (!renderer) return;
  engine::Material* m = renderer->material(1);
  if (!m) return;
  const float column = static_cast<float>(livery % 3);
  const float row = std::floor(static_cast<float>(livery) / 3.0f);
  m->setMainTextureOffset({0.33f * column, -0.33f * row});
}

void GameManager::SetPlanes() {
  const int own = PlayerData::instance ? PlayerData::instance->GetChar() : 0;
  auto other = [&] {
    int c = engine().random().range(0, 6);
    while (c == own) c = engine().random().range(0, 6);
    return c;
  };
  if (comps.playerTakeoffPlane) paintLivery(comps.playerTakeoffPlane->getInChildren<engine::MeshRenderer>(true), own);
  if (world.playerPlane) paintLivery(world.playerPlane->getInChildren<engine::MeshRenderer>(true), own);
  for (engine::Animator* t : comps.takeoffPlanes)
    paintLivery(t->object().getInChildren<engine::MeshRenderer>(true), other());
  for (Plane* p : comps.enemies) paintLivery(p->object().getInChildren<engine::MeshRenderer>(true), other());
}

void GameManager::SetNPCNames() {
  const std::vector<std::string>& pool = data.dataManager->botNames;
  const int n = static_cast<int>(pool.size());
  if (n < 8) engine::Log::warning("Only {} rival names are known; some rivals share a name", n);
  botNames.assign(8, std::string());
  std::vector<bool> used(pool.size(), false);
  int usedCount = 0;
  for (size_t i = 0; i < 8 && n > 0; ++i) {
    // Distinct names while there are unused ones; with a short list the names come round again.
    if (usedCount == n) {
      std::fill(used.begin(), used.end(), false);
      usedCount = 0;
    }
    int k = engine().random().range(0, n);
    while (used[static_cast<size_t>(k)]) k = engine().random().range(0, n);
    used[static_cast<size_t>(k)] = true;
    ++usedCount;
    botNames[i] = pool[static_cast<size_t>(k)];
  }
  for (size_t i = 0; i < 3 && i < comps.names.size(); ++i)
    if (auto* label = comps.names[i]->object().getInChildren<engine::Text>(true)) label->text = botNames[i];
  for (size_t k = 0; k < comps.enemyNames.size() && k < botNames.size(); ++k) comps.enemyNames[k]->text = botNames[k];
  if (comps.names.size() > 3 && PlayerData::instance)
    if (auto* label = comps.names[3]->object().getInChildren<engine::Text>(true))
      label->text = PlayerData::instance->GetName();
}

void GameManager::PlayerPlacementChange(int num) {
  const int old = currentPlacement;
  currentPlacement = num;
  if (num < old && sound) sound->play(40);
  if (num != 9) {
    if (old > num && comps.playerPlane) {
      for (int e = old - 2; e >= num - 1; --e) comps.playerPlane->SwapPlacement(*comps.enemies[static_cast<size_t>(e)]);
    }
    for (Plane* rival : comps.enemies) {
      const float target =
          rival->data.planeSpacing * static_cast<float>(comps.playerPlane->data.placement - rival->data.placement);
      rival->startRoutine(rival->Move(target));
    }
    if (num < 4) {
      if (comps.playerPlate)
        if (auto* a = comps.playerPlate->get<engine::Animator>()) a->setEnabled(false);
      SwapPlacements(num, num - 1);
      return;
    }
  }
  if (comps.playerPlacement)
    if (auto* label = comps.playerPlacement->getInChildren<engine::Text>(true))
      label->text = std::to_string(num) + "th";
  if (comps.playerPlate && comps.playerPlate->parent() && comps.playerPlate->parent()->activeSelf()) {
    fire(comps.playerPlacement->get<engine::Animator>(), "Enter");
    fire(comps.playerPlate->get<engine::Animator>(), "Enter");
  }
}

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
  startRoutine(Move(comps.names[hi], comps.names[lo]));
  std::swap(comps.names[static_cast<size_t>(from)], comps.names[static_cast<size_t>(to)]);
}

engine::Routine GameManager::Move(engine::RectTransform* up, engine::RectTransform* down) {
  float duration = 1.0f;
  constexpr float kSpeed = 5.0f;
  const glm::vec2 upPos = up->anchoredPosition + glm::vec2(0.0f, 150.0f);
  const glm::vec2 downPos = down->anchoredPosition - glm::vec2(0.0f, 150.0f);
  const glm::vec3 upScale(up->object().transform().localScale().x + 0.1f);
  const glm::vec3 downScale(down->object().transform().localScale().x - 0.1f);
  while (duration > 0.0f) {
    const float dt = engine().time().deltaTime();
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
    if (!parent) continue;
    for (size_t i = 0; i < parent->childCount(); ++i)
      if (auto* r = parent->child(i)->get<RotateAround>()) r->acc = acc;
  }
}

engine::Routine GameManager::SpinAccelarate() {
  float clock = 0.0f;
  auto step = [&](float rate) {
    const float dt = engine().time().deltaTime();
    clock += dt;
    comps.rotMult += rate * dt;
    if (comps.world) comps.world->setFloat("spd", comps.rotMult);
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
