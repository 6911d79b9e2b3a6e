#include "bench/window/BenchScenes.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/scene/TestScene.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// The race's country: Spain, a country with every kind of question.
constexpr int kCountry = 4;

void launch(engine::Engine& e, const std::string& scene, std::optional<int> country = std::nullopt) {
  atlas::LaunchOptions options;
  options.scene = scene;
  options.country = country;
  if (!atlas::launch(e, options)) throw std::runtime_error("the scene " + scene + " cannot be started");
  e.step(kStep);
  e.step(kStep);
}

bool questionLive() { return atlas::GameManager::instance && !atlas::GameManager::instance->timer.paused; }

// Frames without drawing until `done`, at most `seconds` of game time.
void skipUntil(engine::Engine& e, const std::function<bool()>& done, float seconds, const char* what) {
  for (float t = 0; !done(); t += kStep) {
    if (t > seconds) throw std::runtime_error(std::string("the race never reached ") + what);
    e.step(kStep);
  }
}

void raceQuestion(engine::Engine& e) {
  launch(e, "GameScreen", kCountry);
  skipUntil(e, questionLive, 60, "its first question");
}

// The question stays on screen with its countdown running: the clock is wound back before it runs out.
void holdQuestion(engine::Engine&) {
  if (atlas::GameManager* gm = atlas::GameManager::instance; gm && gm->timer.currentTime < 5.0f)
    gm->timer.currentTime = gm->timer.maxTime;
}

// The whole race answered right the moment each question is live, through the automation protocol's
// taps, up to the podium; there the race waits as it would for an interstitial that is still shown.
void podium(engine::Engine& e) {
  launch(e, "GameScreen", kCountry);
  engine::HeadlessBackend skipping(e.screenSize());
  engine::Automation automation(e, skipping, kStep);
  engine::Object* camera = e.find("PodiumCamera");
  if (!camera) throw std::runtime_error("the race has no PodiumCamera");
  while (!camera->activeInHierarchy()) {
    atlas::GameManager* gm = atlas::GameManager::instance;
    if (!gm) throw std::runtime_error("the race ended before its podium");
    if (questionLive()) {
      const int right = gm->comps.currentQuestion->questionValues.correctAnswer;
      automation.handle(R"({"do":"tap","path":"Canvas/Question/AnswerArea/AnswerSpace/Answer)" + std::to_string(right) +
                        "\"}");
    } else {
      e.step(kStep);
    }
  }
  atlas::GameManager::instance->waitingAd = true;
  // The figures step up and the trophy comes in.
  for (int i = 0; i < 300; ++i) e.step(kStep);
}

// A finger on the menu's globe: it drags slowly to the left, lifts and starts again from the right.
std::function<void(engine::Engine&)> dragTheGlobe() {
  return [finger = std::make_shared<float>(-1.0f)](engine::Engine& e) {
    const glm::vec2 screen(e.screenSize());
    const glm::vec2 globe(screen.x * 0.5f, screen.y * 0.6f);
    if (*finger < 0.0f) *finger = globe.x + screen.x * 0.3f;
    const bool lift = *finger < globe.x - screen.x * 0.3f;
    e.input().queuePointer(
        {lift ? engine::PointerEvent::Phase::Up : engine::PointerEvent::Phase::Move, {*finger, globe.y}});
    if (lift) {
      *finger = globe.x + screen.x * 0.3f;
      e.input().queuePointer({engine::PointerEvent::Phase::Down, {*finger, globe.y}});
    }
    *finger -= screen.x * 0.012f;
  };
}

}  // namespace

BenchScene::SetUp startIn(std::string scene) {
  return [scene](engine::Engine& e) { launch(e, scene); };
}

const std::vector<BenchScene>& benchScenes() {
  static const std::vector<BenchScene> scenes = {
      {"floor", "nothing but clearing the screen and showing it", [](engine::Engine&) {}, {}},
      // The test scene's button handler refers to it: the table keeps it.
      {"test",
       "the render test scene",
       [scene = std::make_shared<rendertest::TestScene>()](engine::Engine& e) { scene->load(e, true); },
       {}},
      {"race", "the flight with a question on screen", raceQuestion, holdQuestion},
      {"podium", "the podium with the trophy", podium, {}},
      {"menu", "the main menu with a finger dragging the globe round", startIn("MainMenu"), dragTheGlobe()},
      {"character", "the character screen", startIn("CharSelection"), {}},
  };
  return scenes;
}

const BenchScene* findBenchScene(std::string_view name) {
  for (const BenchScene& s : benchScenes())
    if (s.name == name) return &s;
  return nullptr;
}
