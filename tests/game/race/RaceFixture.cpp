/*
 * Starts the real game without a window and drives it for the race tests. The constructor launches
 * the race scene, lets the caller alter the content, attaches the automation protocol and then
 * runs the first frames. The waiting helpers advance that same world, and sounds are read from the
 * audio engine's record of calls, which each reading empties.
 */
#include "tests/game/race/RaceFixture.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "game/presentation/SoundId.h"
#include "game/race/RaceAutomation.h"
#include "game/scenes/GameScenes.h"

namespace racetest {

RaceFixture::RaceFixture(int country, uint64_t seed, bool pro,
                         const std::function<void(atlas::DataManager&)>& beforeRace) {
  engine::Log::setEchoLevel(engine::LogLevel::Error);
  world_ = std::make_unique<testsupport::TestWorld>(testsupport::sourceDir() / "assets", dir_ / "save.db", seed);
  atlas::LaunchOptions launch;
  launch.scene = "GameScreen";
  launch.country = country;
  launch.pro = pro;
  atlas::launch(world_->engine, launch);
  // Has to come after the launch, which creates the data manager, and before the first frames,
  // which build the race from its content.
  if (beforeRace) beforeRace(*atlas::DataManager::instance);
  automation_ = std::make_unique<engine::Automation>(world_->engine, backend_, testsupport::TestWorld::kStep);
  atlas::addRaceAutomation(*automation_);
  world_->frames(2);
  // Sounds of the start are dropped, so the first call of playedSounds reports what came later.
  world_->engine.audio().drainCalls();
}

bool RaceFixture::untilLive(float limitSeconds) {
  // racing() goes first because gm() dereferences the instance, which is null once the race is
  // gone.
  if (racing() && gm().live()) return true;
  return ask({{"do", "wait"}, {"seconds", limitSeconds}, {"until", {{"live", true}}}})["met"] == true;
}

nlohmann::json RaceFixture::tapAnswer(int i) { return ask({{"do", "tap"}, {"path", answerPath(i)}}); }

bool RaceFixture::untilMenu(float limitSeconds) {
  for (float t = 0; t < limitSeconds; t += 0.25f) {
    if (world_->engine.scenes().active()->name() == "MainMenu") return true;
    world_->seconds(0.25f);
  }
  return false;
}

std::vector<int> RaceFixture::playedSounds(const std::string& op, bool withTaps) {
  std::vector<int> ids;
  // Calls that the filters below skip are gone from the record as well.
  for (const auto& c : world_->engine.audio().drainCalls()) {
    const auto at = c.source.rfind("Sound");
    if (c.op != op || at == std::string::npos) continue;
    // The id is the number behind the last "Sound" in the source: "Sound21" gives 21.
    const int id = std::stoi(c.source.substr(at + 5));
    if (id != atlas::sounds::ButtonTap || withTaps) ids.push_back(id);
  }
  return ids;
}

}  // namespace racetest
