/*
 * Takes the menu into a race exactly once. Both tap actions end in RaceCountry, which writes the
 * choice to the shared DataManager and starts the routine that closes the curtain and loads the
 * race.
 */
#include "game/menu/RaceLauncher.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/content/DataManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"

namespace atlas {
void RaceLauncher::created() {
  fireCurtain(engine(), "Leave");
  if (auto* s = object().get<SoundCaller>()) s->play(33);
}

void RaceLauncher::RaceRandomCountry() {
  DataManager* dm = DataManager::instance;
  if (!dm || dm->countries.empty()) return;
  RaceCountry(engine().random().range(0, static_cast<int>(dm->countries.size())));
}

// The leaving flag is set before the routine starts and is not cleared here, so a second tap
// during the curtain's second neither changes the country nor loads the scene twice.
void RaceLauncher::RaceCountry(int id) {
  DataManager* dm = DataManager::instance;
  if (leaving_ || !dm || id < 0 || id >= static_cast<int>(dm->countries.size())) return;
  leaving_ = true;
  dm->country = id;
  dm->returning = false;
  startRoutine(goToRace());
}

engine::Routine RaceLauncher::goToRace() {
  fireCurtain(engine(), "Enter");
  co_await engine::wait(1.0f);
  if (auto* s = object().get<SoundCaller>()) s->stop(33);
  engine().scenes().load("GameScreen");
}

void RaceLauncher::inspect(nlohmann::json& out) const {
  const DataManager* dm = DataManager::instance;
  out = {{"leaving", leaving_},
         {"country", dm ? dm->country : -1},
         {"returning", dm ? dm->returning : false},
         {"placement", dm ? dm->placement : 0}};
}

}  // namespace atlas
