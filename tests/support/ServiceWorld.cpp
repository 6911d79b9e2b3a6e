/*
 * Builds an engine on simulated services, launches the game in it and steps it past its start-up.
 * Order matters in the constructor: the services go into the config, the config into the world,
 * the save is filled, and only then does the game launch and the automation attach.
 */
#include "tests/support/ServiceWorld.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/scenes/GameScenes.h"

namespace testsupport {

ServiceWorld::Setup::Setup() {
  ads.latency = 0.5f;
  ads.fillRate = 1.0f;
  ads.displayFailureRate = 0.0f;
  store.startDelay = 0.2f;
}

ServiceWorld::Setup ServiceWorld::Setup::menu() {
  Setup s;
  s.scene = "MainMenu";
  s.save = {{"SpinTutorial", 1}, {"ReturninTutorial", 1}, {"RateStatus", 1}, {"Character", 0}};
  return s;
}

ServiceWorld::ServiceWorld(Setup setup) {
  engine::Log::setEchoLevel(engine::LogLevel::Error);
  engine::EngineConfig c;
  c.assetRoot = sourceDir() / "assets";
  c.prefsFile = dir_ / "save.db";
  c.seed = 5;
  auto ads = std::make_unique<engine::SimulatedAdNetwork>(setup.ads, 5);
  // The raw pointer is taken before ownership moves into the config; ads() hands it out
  // afterwards, as store() and analytics() do with theirs.
  ads_ = ads.get();
  c.ads = std::move(ads);
  if (setup.store.unconsumedFile.empty()) setup.store.unconsumedFile = dir_ / "test-store.json";
  auto store = std::make_unique<engine::TestStore>(setup.store);
  store_ = store.get();
  c.purchases = std::move(store);
  auto analytics = std::make_unique<engine::LocalAnalytics>(dir_ / "analytics.jsonl");
  analytics_ = analytics.get();
  c.analytics = std::move(analytics);
  world_ = std::make_unique<TestWorld>(std::move(c));
  if (setup.turkish) world_->engine.prefs().setInt("LocalLanguage", 1);
  // Written after the language, so a LocalLanguage entry in the save wins over turkish.
  for (const auto& [key, value] : setup.save) world_->engine.prefs().setInt(key, value);
  atlas::LaunchOptions launch;
  launch.scene = setup.scene;
  launch.country = setup.country;
  atlas::launch(world_->engine, launch);
  automation_ = std::make_unique<engine::Automation>(world_->engine, backend_, TestWorld::kStep);
  world_->seconds(setup.scene.empty() ? 3.0f : 1.5f);  // the splash, the curtain, the services start
}

bool ServiceWorld::until(const std::function<bool()>& done, float limit) {
  for (float t = 0; t < limit; t += TestWorld::kStep) {
    if (done()) return true;
    world_->frames(1);
  }
  // The loop tests before each frame, so this covers the last one; with a limit of 0 no frame runs
  // and done is asked once.
  return done();
}

}  // namespace testsupport
