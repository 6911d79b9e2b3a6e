#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/FakeAdService.h"
#include "tests/support/TestWorld.h"

namespace menutest {

// What the save holds before the game starts. The default is a player who has seen both tutorials and
// the store review, so that the menu is quiet unless a test asks for more.
struct Save {
  std::map<std::string, int> ints{{"SpinTutorial", 1}, {"ReturninTutorial", 1}, {"RateStatus", 1}, {"Character", 0}};
  std::map<std::string, std::string> texts{{"Name", "Ada"}};
  bool pro = false;
};

// The real game, headless, started on the main menu with a save of its own, a fake ad network, a local
// clock that stands still unless a test moves it, a stand-in character screen, and the automation
// protocol at hand. It starts half a second into the first visit, once the curtain has opened.
class MenuFixture {
 public:
  explicit MenuFixture(Save save = {});

  engine::Engine& engine() { return world_->engine; }
  atlas::MainMenuManager& menu() { return *atlas::MainMenuManager::instance; }
  testsupport::FakeAdService& ads() { return *ads_; }
  nlohmann::json ask(const nlohmann::json& request) {
    return nlohmann::json::parse(automation_->handle(request.dump()));
  }
  nlohmann::json tap(const std::string& path) { return ask({{"do", "tap"}, {"path", path}}); }
  // MainMenuManager's fields, as "inspect" shows them.
  nlohmann::json fields() { return ask({{"do", "inspect"}, {"component", "MainMenuManager"}})["fields"]; }
  void seconds(float s) { world_->seconds(s); }
  void frames(int n) { world_->frames(n); }
  std::string sceneName();

  // The menu entered again, as after a race that ended in `placement` (0: not after a race); the test
  // stands in its first frame, under the opening curtain.
  void enter(int placement = 0);
  // Moves the local clock on by this many minutes.
  void shiftMinutes(double minutes);

  int pref(const std::string& key, int fallback = -999);
  bool shown(const std::string& path);
  std::string text(const std::string& path);
  // The triggers fired on the animator at `path` since the last look.
  std::vector<std::string> triggers(const std::string& path);
  // Makes the next interstitial or rewarded ad (slot 0 the spin, 1 the life) ready to show.
  void readyInterstitial();
  void readyRewarded(int slot);
  static std::string rewardedUnit(int slot) { return slot == 0 ? "rewarded-spin" : "rewarded-life"; }

  static constexpr const char* kSpinGreen = "Canvas/SpinGreen";
  static constexpr const char* kSpinRed = "Canvas/SpinRed";
  static constexpr const char* kSpinPurple = "Canvas/SpinPurple";
  static constexpr const char* kTicket = "Canvas/Ticket";
  static constexpr const char* kPlay = "Canvas/Ticket/Play";
  static constexpr const char* kAdLife = "Canvas/LifeBar/AdLife";
  static constexpr const char* kStatButton = "Canvas/StatButton";
  static constexpr const char* kDailyPanel = "Popups/DailyPanel";
  static constexpr const char* kClaim = "Popups/DailyPanel/Claim";
  static constexpr const char* kTutorialText = "TutorialCanvas/Tutorial/Overlay/Bubble/Text";
  static std::string life(int i) {
    return "Canvas/LifeBar/Hearts/Slot" + std::to_string(i) + "/Life" + std::to_string(i);
  }
  static std::string jokerCount(int id) {
    return "Canvas/TopBar/Jokers/Joker" + std::to_string(id) + "/Badge/JokerCount" + std::to_string(id);
  }
  static std::string row(int country) {
    return "Canvas/StatPanel/Body/ListArea/Stats/StatRow" + std::to_string(country);
  }

 private:
  testsupport::TempDir dir_;
  testsupport::FakeAdService* ads_ = nullptr;
  std::unique_ptr<testsupport::TestWorld> world_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Automation> automation_;
};

}  // namespace menutest
