/*
 * Holds two tutorial flags in memory and in the preferences, and each setter writes both places so
 * that they agree. Creation publishes the instance and loads the flags.
 */
#include "game/progress/TutorialManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"

namespace atlas {

TutorialManager* TutorialManager::instance = nullptr;

namespace {
constexpr const char* kSpinKey = "SpinTutorial";
// The spelling is part of players' saves; correcting it would make a finished tutorial read as not
// done.
constexpr const char* kReturnKey = "ReturninTutorial";
}  // namespace

void TutorialManager::created() {
  instance = this;
  GetTutorialCompletion();
}

void TutorialManager::destroyed() {
  // A newer manager may already have taken over `instance`, and the old one's end must not clear
  // it.
  if (instance == this) instance = nullptr;
}

bool TutorialManager::loadFlag(const char* key) {
  engine::Prefs& prefs = engine().prefs();
  if (prefs.hasKey(key)) return prefs.getInt(key) > 0;
  prefs.setInt(key, 0);
  return false;
}

void TutorialManager::GetTutorialCompletion() {
  spinDone = loadFlag(kSpinKey);
  returnDone = loadFlag(kReturnKey);
}

void TutorialManager::SetSpinDone() {
  spinDone = true;
  engine().prefs().setInt(kSpinKey, 1);
}

void TutorialManager::SetReturnDone() {
  returnDone = true;
  engine().prefs().setInt(kReturnKey, 1);
}

void TutorialManager::ResetTutorials() {
  spinDone = false;
  returnDone = false;
  engine().prefs().setInt(kSpinKey, 0);
  engine().prefs().setInt(kReturnKey, 0);
}

void TutorialManager::inspect(nlohmann::json& out) const { out = {{"spinDone", spinDone}, {"returnDone", returnDone}}; }

}  // namespace atlas
