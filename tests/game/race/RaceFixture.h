#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "game/content/DataManager.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"
#include "tests/support/TestWorld.h"

namespace racetest {

// The real game, headless, started straight into a race for one country, with a save of its own and
// the automation protocol at hand.
class RaceFixture {
 public:
  // `beforeRace` may change the loaded content before the race scene is built.
  explicit RaceFixture(int country = 4, uint64_t seed = 7, bool pro = false,
                       const std::function<void(atlas::DataManager&)>& beforeRace = {});

  engine::Engine& engine() { return world_->engine; }
  atlas::GameManager& gm() { return *atlas::GameManager::instance; }
  bool racing() const { return atlas::GameManager::instance != nullptr; }
  nlohmann::json ask(const nlohmann::json& request) {
    return nlohmann::json::parse(automation_->handle(request.dump()));
  }
  void seconds(float s) { world_->seconds(s); }
  void frames(int n) { world_->frames(n); }

  // Runs until the countdown of a question runs (false if the race ended first).
  bool untilLive(float limitSeconds = 60.0f);
  // Taps answer box i through the protocol; the answer of the protocol.
  nlohmann::json tapAnswer(int i);
  int correctAnswer() { return gm().comps.currentQuestion->questionValues.correctAnswer; }
  int answerCount() { return static_cast<int>(gm().comps.currentQuestion->questionValues.answers.size()); }
  // Runs until the menu has loaded after the race.
  bool untilMenu(float limitSeconds = 120.0f);
  // Ids of the sounds played (by the race's and the timer's callers) since the last call, in order. The
  // short tap every button makes is left out unless `withTaps` (RaceButtonsTest is about that one).
  std::vector<int> playedSounds(const std::string& op = "play", bool withTaps = false);

  static std::string answerPath(int i) { return "Canvas/Question/AnswerArea/AnswerSpace/Answer" + std::to_string(i); }

 private:
  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::TestWorld> world_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Automation> automation_;
};

}  // namespace racetest
