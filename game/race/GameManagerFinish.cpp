// The end of a race: the saved placement, the landing beside the country's flag, the podium, the trophy,
// an interstitial, and the way back to the menu with the result.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/PlayerData.h"
#include "game/race/GameManager.h"
#include "game/services/AdManager.h"

namespace atlas {

void GameManager::Land() {
  // The result lands on the race's own country whatever language the names are in now.
  if (PlayerData::instance) PlayerData::instance->SetPlacement(data.currentCountry, currentPlacement);
  SetFlag();
  show(comps.landCam, true);
  show(comps.landLight, true);
  show(comps.gameCam, false);
  show(comps.gameLight, false);
  show(comps.canvas, false);
  startRoutine(Fall());
}

void GameManager::SetFlag() {
  show(comps.flag, true);
  const int k = data.dataManager ? data.dataManager->country : data.currentCountry;
  if (comps.flagMat)
    comps.flagMat->setMainTextureOffset({static_cast<float>(k % 9) / 9.0f - 0.33333334f,
                                         0.11111111f - std::floor(static_cast<float>(k) / 9.0f) / 9.0f});
}

engine::Routine GameManager::Fall() {
  if (engine::Object* plane = comps.playerTakeoffPlane) {
    auto& t = plane->transform();
    t.setLocalPosition(t.localPosition() + glm::vec3(0.0f, 0.0f, 22.0f));
    fire(plane->get<engine::Animator>(), "Land");
  }
  co_await engine::wait(3.0f);

  if (sound) sound->stop(14);
  curtain("Enter");
  co_await engine::wait(1.2f);

  show(comps.podiumCam, true);
  show(comps.podiumLight, true);
  show(comps.landCam, false);
  show(comps.landLight, false);
  SetPodiumChars();
  curtain("Leave");
  co_await engine::wait(2.0f);

  if (currentPlacement <= 2) {
    startRoutine(ShowTrophy(currentPlacement));
    co_await engine::wait(3.0f);
  } else {
    co_await engine::wait(2.5f);
  }

  if (AdManager::instance && AdManager::instance->DisplayAd(AdType::Interstitial, 0)) {
    AdManager::instance->service().interstitial.hidden.add(
        object(), [this](const std::string& unit, const AdInfo& info) { InterstitialClosed(unit, info); });
    waitingAd = true;
  }
  while (waitingAd) co_await engine::nextFrame();

  if (data.dataManager) {
    data.dataManager->returning = true;
    data.dataManager->placement = currentPlacement;
  }
  curtain("Enter");
  co_await engine::wait(1.0f);
  engine().scenes().load("MainMenu");
}

engine::Routine GameManager::ShowTrophy(int place) {
  co_await engine::nextFrame();
  if (place > 2 || place < 1) co_return;
  const size_t i = static_cast<size_t>(place - 1);
  if (i < trophy.trophies.size()) {
    show(trophy.trophies[i], true);
    fire(trophy.trophies[i]->get<engine::Animator>(), "In");
  }
  if (i < trophy.placementTexts.size()) show(trophy.placementTexts[i], true);
  fire(trophy.trophyBg, "In");
}

void GameManager::SetPodiumChars() {
  // Each figure's clothes (its painted material, the last one) take a random cell of the outfit sheet.
  for (engine::MeshRenderer* m : podium.charMeshes) {
    const int a = engine().random().range(0, 3);
    const int b = engine().random().range(0, -2);
    if (engine::Material* mat = m->materials.empty() ? nullptr : m->materials.back().get())
      mat->setMainTextureOffset({0.33f * a, 0.33f * b});
  }
  const int own = PlayerData::instance ? PlayerData::instance->GetChar() : 0;
  const std::string& playerName = PlayerData::instance ? PlayerData::instance->GetName() : std::string();
  const std::vector<Character>* slots[4] = {&podium.firstChars, &podium.secondChars, &podium.thirdChars,
                                            &podium.fourthChars};
  size_t rival = 0;
  for (int j = 0; j < 4; ++j) {
    const bool playersSlot = j + 1 == currentPlacement || (j == 3 && currentPlacement > 3);
    if (static_cast<size_t>(j) < podium.names.size())
      podium.names[static_cast<size_t>(j)]->text = playersSlot ? playerName : botNames[rival];
    if (!playersSlot) ++rival;
    int chosen = own;
    if (!playersSlot) {
      chosen = engine().random().range(0, 6);
      while (chosen == own) chosen = engine().random().range(0, 6);
    }
    const auto& looks = *slots[j];
    for (size_t k = 0; k < looks.size(); ++k)
      for (engine::Object* o : looks[k].objects) show(o, static_cast<int>(k) == chosen);
  }
  if (sound) {
    if (currentPlacement == 1) {
      sound->play(1);
      sound->play(3);
    } else if (currentPlacement <= 4) {
      sound->play(0);
    } else {
      sound->play(2);
    }
  }
  if (podium.chars.size() == 4) {
    fire(podium.chars[0], "Win");
    fire(podium.chars[1], "Ok");
    fire(podium.chars[2], "Ok");
    fire(podium.chars[3], "Lose");
  }
}

void GameManager::InterstitialClosed(const std::string&, const AdInfo&) { waitingAd = false; }

}  // namespace atlas
