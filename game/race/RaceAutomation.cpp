/*
 * Registers a condition that looks up the current race whenever it is evaluated, so one
 * registration serves successive races.
 */
#include "game/race/RaceAutomation.h"

#include "engine/app/Automation.h"
#include "game/race/GameManager.h"

namespace atlas {

void addRaceAutomation(engine::Automation& automation) {
  automation.addCondition("live", []() -> std::optional<bool> {
    if (!GameManager::instance) return std::nullopt;
    return GameManager::instance->live();
  });
}

}  // namespace atlas
