// The race controller: creation, the intro, the take-off, leaving early, and what it shows of itself.
#include "game/race/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/RotateAround.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/PlayerData.h"
#include "game/questions/Question.h"
#include "game/race/Plane.h"

namespace atlas {

GameManager* GameManager::instance = nullptr;

void GameManager::curtain(const char* name) { fireCurtain(engine(), name); }

engine::Animator* GameManager::cameraAnimator() const {
  return comps.gameCam ? comps.gameCam->get<engine::Animator>() : nullptr;
}

engine::Animator* GameManager::playerPlaneAnimator() const {
  return comps.playerPlane ? comps.playerPlane->object().getInChildren<engine::Animator>(true) : nullptr;
}

std::string GameManager::raceProblem() const {
  const DataManager* dm = DataManager::instance;
  if (!dm) return "the content store is missing";
  const int columns = dm->columnCount();
  if (columns < 5) return "the race needs at least 5 question columns, the content has " + std::to_string(columns);
  if (dm->country < 0 || dm->country >= static_cast<int>(dm->countries.size()))
    return "there is no country with id " + std::to_string(dm->country);
  const Country& c = dm->countries[static_cast<size_t>(dm->country)];
  const int choices = comps.currentQuestion ? comps.currentQuestion->questionValues.choiceCount : 1;
  for (int q = 0; q < columns; ++q) {
    const size_t col = static_cast<size_t>(q);
    const bool hasPair = col < c.questionIndexes.size() && col < c.answerIndexes.size() &&
                         c.questionIndexes[col] >= 0 && c.answerIndexes[col] >= 0 && col < dm->queries.size() &&
                         col < dm->answers.size() &&
                         static_cast<size_t>(c.questionIndexes[col]) < dm->queries[col].size() &&
                         static_cast<size_t>(c.answerIndexes[col]) < dm->answers[col].size();
    if (!hasPair) return c.name + " has no question in column " + std::to_string(q);
    if (static_cast<int>(dm->answers[col].size()) < choices)
      return "column " + std::to_string(q) + " has fewer than " + std::to_string(choices) + " different answers";
  }
  return {};
}

void GameManager::created() {
  if (instance && instance != this) {
    object().destroy();
  } else {
    instance = this;
  }
  sound = object().get<SoundCaller>();
  pro = engine().settings().getBool("race.pro", false);

  if (const std::string problem = raceProblem(); !problem.empty()) {
    engine::Log::error("The race cannot start: {}. Back to the menu.", problem);
    curtain("Leave");
    engine().scenes().load("MainMenu");
    return;
  }

  SetPlanes();
  startRoutine(Init());
  if (comps.rotateParent)
    for (size_t i = 0; i < comps.rotateParent->childCount(); ++i)
      if (auto* r = comps.rotateParent->child(i)->get<RotateAround>()) r->Init(static_cast<int>(i));
  if (comps.cloudParent)
    for (size_t i = 0; i < comps.cloudParent->childCount(); ++i)
      if (auto* r = comps.cloudParent->child(i)->get<RotateAround>()) r->Init(6 * static_cast<int>(i));
  curtain("Leave");

  data.dataManager = DataManager::instance;
  data.currentCountry = data.dataManager->country;
  data.questionCount = data.dataManager->columnCount();
  questionDone.assign(static_cast<size_t>(data.questionCount), false);
  currentQuestion = 0;
  totalDone = 0;

  if (comps.countryName)
    comps.countryName->text = data.dataManager->countries[static_cast<size_t>(data.currentCountry)].name;
  ChooseQuestion();
  SetNPCNames();
  PlayerPlacementChange(9);
  ResetTimer();
  if (pro && PlayerData::instance) {
    for (int id = 0; id < 3; ++id) {
      PlayerData::instance->JokerCounts()[static_cast<size_t>(id)] = 3;
      PlayerData::instance->SaveJokers();
    }
  }
  UpdateJokerCounts();
  if (sound) sound->play(14);
}

void GameManager::destroyed() {
  if (instance == this) instance = nullptr;
}

void GameManager::update() { Timer(); }

engine::Routine GameManager::Init() {
  if (comps.timerOff) clearWarning();
  if (sound) sound->stop(21);
  timer.paused = true;
  co_await engine::wait(1.0f);

  for (engine::Animator* plane : comps.takeoffPlanes) {
    co_await engine::wait(engine().random().range(0.5f, 2.0f));
    engine::Object* parent = plane->object().parent();
    if (parent) show(parent->child(1), true);
    co_await engine::wait(0.20833334f);
    if (parent) show(parent->child(0), true);
  }
  show(comps.waitingBar, false);
  co_await engine::wait(1.0f);

  startRoutine(Fly());
  co_await engine::wait(3.35f);

  show(comps.gameCam, true);
  show(comps.gameLight, true);
  show(comps.landCam, false);
  show(comps.landLight, false);
  show(comps.canvas, true);
  if (comps.playerPlate) show(comps.playerPlate->parent(), true);
  co_await engine::wait(0.1f);

  fire(comps.questionBG, "Enter");
  fire(cameraAnimator(), "Enter");
  ResetTimer();
  co_await engine::wait(1.0f);
  timer.paused = false;
}

engine::Routine GameManager::Fly() {
  if (sound) sound->play(10 + engine().random().range(0, 3));
  for (engine::Animator* plane : comps.takeoffPlanes) {
    plane->setTrigger("Go");
    co_await engine::wait(0.25f);
  }
  if (comps.playerTakeoffPlane) fire(comps.playerTakeoffPlane->get<engine::Animator>(), "Go");
}

void GameManager::Takeoff() { startRoutine(Fly()); }

engine::Routine GameManager::WaitForLoad(std::string input) {
  curtain("Enter");
  co_await engine::wait(1.0f);
  engine().scenes().loadAsync(input);
}

void GameManager::Retry() { startRoutine(WaitForLoad("GameScreen")); }
void GameManager::Continue() { startRoutine(WaitForLoad("MainMenu")); }

void GameManager::inspect(nlohmann::json& out) const {
  using nlohmann::json;
  json question = nullptr;
  if (const Question* q = comps.currentQuestion) {
    json values;
    values["type"] = static_cast<int>(q->questionValues.type);
    values["choiceCount"] = q->questionValues.choiceCount;
    values["correctAnswer"] = q->questionValues.correctAnswer;
    values["query"] = q->questionValues.query;
    values["answers"] = q->questionValues.answers;
    question = {{"questionValues", values}};
  }
  json rivals = json::array();
  for (const Plane* p : comps.enemies) rivals.push_back(p ? p->data.placement : 0);
  out = {
      {"data", {{"currentCountry", data.currentCountry}, {"questionCount", data.questionCount}}},
      {"comps",
       {{"answerDeleted", comps.answerDeleted},
        {"twoXText", comps.twoXText},
        {"twoXImage", comps.twoXImage},
        {"twoXHybrid", comps.twoXHybrid},
        {"timerOff", comps.timerOff},
        {"flashedJoker", comps.flashedJoker},
        {"rotMult", comps.rotMult},
        {"speedStep", comps.speedStep},
        {"enemyPlacements", rivals},
        {"playerPlanePlacement", comps.playerPlane ? comps.playerPlane->data.placement : 0},
        {"currentQuestion", question}}},
      {"timer",
       {{"timeText", timer.timeText ? timer.timeText->text : ""},
        {"maxTime", timer.maxTime},
        {"currentTime", timer.currentTime},
        {"paused", timer.paused}}},
      {"hasDouble", hasDouble},
      {"currentQuestion", currentQuestion},
      {"totalDone", totalDone},
      {"questionDone", questionDone},
      {"currentPlacement", currentPlacement},
      {"correctCount", correctCount},
      {"botNames", botNames},
      {"waitingAd", waitingAd},
      {"pro", pro},
  };
}

}  // namespace atlas
