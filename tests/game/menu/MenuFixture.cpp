/*
 * Starts the whole game headless on the main menu and gives tests short ways to drive it and to
 * read its state. The constructor sets up the fake ads, the stopped clock and the save before it
 * launches the game, then attaches the automation and lets the curtain open. The readers find
 * objects by path and return a value for a missing one too, so a wrong path fails a comparison and
 * does not crash the test.
 */
#include "tests/game/menu/MenuFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/race/RaceAutomation.h"
#include "game/scenes/GameScenes.h"

namespace menutest {

using Kind = engine::AdService::Kind;

MenuFixture::MenuFixture(Save save) {
  engine::Log::setEchoLevel(engine::LogLevel::Error);
  auto ads = std::make_unique<testsupport::FakeAdService>();
  // Kept as a plain pointer because the ownership moves into the world on the next line; it is
  // valid as long as the world lives.
  ads_ = ads.get();
  world_ = std::make_unique<testsupport::TestWorld>(testsupport::sourceDir() / "assets", dir_ / "save.db", 5,
                                                    std::move(ads));
  engine::Engine& e = world_->engine;
  e.clock().freezeAt(engine::DateTime::fromCivil({2030, 6, 1, 12, 0, 0}));
  // Written before the launch, so that the game finds the save as it starts.
  for (const auto& [key, value] : save.ints) e.prefs().setInt(key, value);
  for (const auto& [key, value] : save.texts) e.prefs().setString(key, value);
  e.scenes().add("CharSelection", -1, [](engine::Scene& s) { s.create("CharacterScreen"); });
  atlas::LaunchOptions launch;
  launch.scene = "MainMenu";
  launch.pro = save.pro;
  atlas::launch(e, launch);
  automation_ = std::make_unique<engine::Automation>(e, backend_, testsupport::TestWorld::kStep);
  atlas::addRaceAutomation(*automation_);  // as the game's command line does
  world_->seconds(0.5f);                   // the curtain has opened
  e.audio().drainCalls();
}

std::string MenuFixture::sceneName() {
  const engine::Scene* s = engine().scenes().active();
  return s ? s->name() : std::string();
}

void MenuFixture::enter(int placement) {
  atlas::DataManager* data = atlas::DataManager::instance;
  // Both values are set before the load, because the menu takes the result as it is entered.
  data->returning = placement > 0;
  data->placement = placement;
  engine().scenes().load("MainMenu");
  world_->frames(1);
}

void MenuFixture::shiftMinutes(double minutes) { engine().clock().shift(minutes * 60.0); }

int MenuFixture::pref(const std::string& key, int fallback) { return engine().prefs().getInt(key, fallback); }

bool MenuFixture::shown(const std::string& path) {
  const engine::Object* o = engine().find(path);
  return o && o->activeInHierarchy();
}

std::string MenuFixture::text(const std::string& path) {
  const engine::Object* o = engine().find(path);
  const auto* t = o ? o->get<engine::Text>() : nullptr;
  // The marker names the path, so a failed comparison shows which label was not found.
  return t ? t->text : std::string("<no label at " + path + ">");
}

std::vector<std::string> MenuFixture::triggers(const std::string& path) {
  engine::Object* o = engine().find(path);
  auto* a = o ? o->get<engine::Animator>() : nullptr;
  return a ? a->drainFiredTriggers() : std::vector<std::string>{"<no animator at " + path + ">"};
}

void MenuFixture::readyInterstitial() { ads_->setReady(Kind::Interstitial, "interstitial"); }

void MenuFixture::readyRewarded(int slot) { ads_->setReady(Kind::Rewarded, rewardedUnit(slot)); }

}  // namespace menutest
