// The end of a race: the saved placement, the landing beside the country's flag, the podium, the trophy,
// an interstitial, and the way back to the menu with the result.
#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Airport.h"
#include "game/art/SheetCells.h"
#include "game/content/DataManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerName.h"
#include "game/race/GameManager.h"
#include "game/services/AdManager.h"

namespace atlas {

void GameManager::Land() {
  // A race left early keeps no result.
  if (leaving_) return;
  // The result lands on the race's own country whatever language the names are in now.
  player_->SetPlacement(data.currentCountry, currentPlacement);
  SetFlag();
  comps.landCam->setActive(true);
  comps.landLight->setActive(true);
  comps.gameCam->setActive(false);
  comps.gameLight->setActive(false);
  comps.canvas->setActive(false);
  startRoutine(Fall());
}

void GameManager::SetFlag() {
  comps.flag->setActive(true);
  comps.flagMat->setMainTextureOffset(art::flags::cellOffset(data.dataManager->country));
}

engine::Routine GameManager::Fall() {
  engine::Object* plane = comps.playerTakeoffPlane;
  auto& t = plane->transform();
  t.setLocalPosition(t.localPosition() + glm::vec3(0.0f, 0.0f, 22.0f));
  plane->get<engine::Animator>()->setTrigger(triggers::Land);
  co_await engine::wait(3.0f);

  sound->stop(sounds::MusicRace);
  curtain(triggers::Enter);
  co_await engine::wait(1.2f);

  comps.podiumCam->setActive(true);
  comps.podiumLight->setActive(true);
  comps.landCam->setActive(false);
  comps.landLight->setActive(false);
  SetPodiumChars();
  curtain(triggers::Leave);
  co_await engine::wait(2.0f);

  if (currentPlacement <= 2) {
    startRoutine(ShowTrophy(currentPlacement));
    co_await engine::wait(3.0f);
  } else {
    co_await engine::wait(2.5f);
  }

  if (AdManager::instance && AdManager::instance->DisplayAd(AdType::Interstitial, 0)) {
    auto& interstitial = AdManager::instance->service().interstitial;
    interstitial.hidden.add(object(),
                            [this](const std::string& unit, const AdInfo& info) { InterstitialClosed(unit, info); });
    // An ad that fails to show never closes: the race goes on to the menu all the same.
    interstitial.displayFailed.add(object(), [this](const std::string& unit, const engine::AdError&,
                                                    const AdInfo& info) { InterstitialClosed(unit, info); });
    waitingAd = true;
  }
  while (waitingAd) co_await engine::nextFrame();

  data.dataManager->returning = true;
  data.dataManager->placement = currentPlacement;
  curtain(triggers::Enter);
  co_await engine::wait(1.0f);
  engine().scenes().load("MainMenu");
}

engine::Routine GameManager::ShowTrophy(int place) {
  co_await engine::nextFrame();
  if (place > 2 || place < 1) co_return;
  const size_t i = static_cast<size_t>(place - 1);
  trophy.trophies[i]->setActive(true);
  trophy.trophies[i]->get<engine::Animator>()->setTrigger(triggers::In);
  trophy.placementTexts[i]->setActive(true);
  trophy.trophyBg->setTrigger(triggers::In);
}

void GameManager::SetPodiumChars() {
  // Each figure's clothes (its painted material, the last one) take a random cell of the outfit sheet.
  // (0.33 a, 0.33 b) for a column a in [0, 3) and b in {0, -1}: the sheet's cell a - 3 b.
  for (engine::MeshRenderer* m : podium.charMeshes) {
    const int a = engine().random().range(0, 3);
    const int b = engine().random().range(0, -2);
    m->materials.back()->setMainTextureOffset(art::sheet::cellOffset(a - art::sheet::kColumns * b));
  }
  const int own = player_->GetChar();
  const std::string shownName = playerName(player_, data.dataManager);
  const std::vector<Character>* slots[4] = {&podium.firstChars, &podium.secondChars, &podium.thirdChars,
                                            &podium.fourthChars};
  size_t rival = 0;
  for (int j = 0; j < 4; ++j) {
    const bool playersSlot = j + 1 == currentPlacement || (j == 3 && currentPlacement > 3);
    engine::Text& name = *podium.names[static_cast<size_t>(j)];
    name.text = playersSlot ? shownName : botNames[rival];
    // The player finds their own plate at a glance: it wears the player's colour.
    const PlateLook& look = playersSlot ? podium.playerLook : podium.rivalLook;
    name.color = look.name;
    podium.plates[static_cast<size_t>(j)]->color = look.plate;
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
  // The score: right answers of the questions this race asked.
  podium.score->text = fmt::format("{} / {}", correctCount, columns_.size());
  show(podium.scoreBoard, true);
  if (currentPlacement == 1) {
    sound->play(sounds::PodiumFirst);
    sound->play(sounds::Applause);
  } else if (currentPlacement <= 4) {
    sound->play(sounds::PodiumPlace);
  } else {
    sound->play(sounds::PodiumConsolation);
  }
  podium.chars[0]->setTrigger(triggers::Win);
  podium.chars[1]->setTrigger(triggers::Ok);
  podium.chars[2]->setTrigger(triggers::Ok);
  podium.chars[3]->setTrigger(triggers::Lose);
}

void GameManager::InterstitialClosed(const std::string&, const AdInfo&) { waitingAd = false; }

}  // namespace atlas
