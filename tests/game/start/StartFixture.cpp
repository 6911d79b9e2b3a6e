/*
 * Starts the game for the start-screen tests and turns engine records into short answers. The
 * order in the constructor matters: the save is filled before the launch reads it, and the
 * automation is attached to the running engine afterwards. The sound and trigger helpers consume
 * what they return, so a test reads them once to clear the record and again to see what an action
 * caused.
 */
#include "tests/game/start/StartFixture.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "game/race/RaceAutomation.h"
#include "game/scenes/GameScenes.h"

namespace starttest {

StartFixture::StartFixture(const std::function<void(engine::Prefs&)>& prepare, const std::string& scene,
                           uint64_t seed) {
  engine::Log::setEchoLevel(engine::LogLevel::Error);
  world_ = std::make_unique<testsupport::TestWorld>(testsupport::sourceDir() / "assets", dir_ / "save.db", seed);
  if (prepare) prepare(world_->engine.prefs());
  atlas::LaunchOptions launch;
  launch.scene = scene;
  atlas::launch(world_->engine, launch);
  automation_ = std::make_unique<engine::Automation>(world_->engine, backend_, testsupport::TestWorld::kStep);
  atlas::addRaceAutomation(*automation_);  // as the game's command line does
  // Until the curtain of the first scene change has gone and the screen takes taps.
  world_->seconds(0.5f);
  // The sounds of the launch are dropped, so the first `playedSounds` holds only what the test
  // causes.
  world_->engine.audio().drainCalls();
}

std::string StartFixture::scene() const {
  const engine::Scene* s = world_->engine.scenes().active();
  return s ? s->name() : std::string();
}

bool StartFixture::untilScene(const std::string& name, float limitSeconds) {
  for (float t = 0; t < limitSeconds; t += testsupport::TestWorld::kStep) {
    if (scene() == name) return true;
    world_->frames(1);
  }
  // The loop looks before each frame, so the last frame needs this final look.
  return scene() == name;
}

std::vector<int> StartFixture::playedSounds() {
  std::vector<int> ids;
  for (const auto& c : world_->engine.audio().drainCalls()) {
    // The id follows the last `Sound` in the source: `Sound12` gives 12. Calls other than `play`
    // are skipped.
    const auto at = c.source.rfind("Sound");
    if (c.op != "play" || at == std::string::npos) continue;
    ids.push_back(std::stoi(c.source.substr(at + 5)));
  }
  return ids;
}

std::vector<std::string> StartFixture::triggers(const std::string& path) {
  const nlohmann::json answer = ask({{"do", "triggers"}, {"path", path}});
  std::vector<std::string> out;
  for (const auto& t : answer["triggers"]) out.push_back(t);
  return out;
}

void returningPlayer(engine::Prefs& prefs, int character, const std::string& name) {
  prefs.setInt("Character", character);
  prefs.setString("Name", name);
}

void firstPlaces(engine::Prefs& prefs, int n) {
  // Countries are numbered from 0, so 20 wins fill `Placement0` to `Placement19`.
  for (int i = 0; i < n; ++i) prefs.setInt("Placement" + std::to_string(i), 1);
}

}  // namespace starttest
