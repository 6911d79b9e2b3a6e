#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/TestStore.h"
#include "tests/support/TestWorld.h"

namespace testsupport {

// The whole game, headless, on the desktop stand-ins of the platform services (the simulated ad network
// and the test store as a test sets them), with a save file of its own and the automation protocol.
class ServiceWorld {
 public:
  struct Setup {
    engine::SimulatedAdNetwork::Options ads;
    engine::TestStore::Options store;
    bool turkish = false;  // the saved language
    std::string scene;     // where to go after the splash (empty: the menu, the normal way)
    std::optional<int> country;
    std::map<std::string, int> save;  // what the save holds before the game starts
    Setup();
    // The main menu of a player who has seen its tutorials and the store review, so that nothing but
    // what a test does comes up over it.
    static Setup menu();
  };
  explicit ServiceWorld(Setup setup = {});

  engine::Engine& engine() { return world_->engine; }
  TestWorld& world() { return *world_; }
  engine::SimulatedAdNetwork& ads() { return *ads_; }
  engine::TestStore& store() { return *store_; }
  engine::LocalAnalytics& analytics() { return *analytics_; }
  const std::filesystem::path& dataDir() const { return dir_.path(); }

  nlohmann::json ask(const nlohmann::json& request) {
    return nlohmann::json::parse(automation_->handle(request.dump()));
  }
  // Taps through real hit-testing; the protocol's answer.
  nlohmann::json tap(const std::string& path) { return ask({{"do", "tap"}, {"path", path}}); }
  nlohmann::json find(const std::string& path) { return ask({{"do", "find"}, {"path", path}}); }
  bool active(const std::string& path) { return find(path).value("active", false); }
  std::string text(const std::string& path) { return find(path).value("text", ""); }
  void seconds(float s) { world_->seconds(s); }
  void frames(int n) { world_->frames(n); }
  // Runs until `done` holds or `limit` seconds of game time have passed; whether it held.
  bool until(const std::function<bool()>& done, float limit);

 private:
  TempDir dir_;
  std::unique_ptr<TestWorld> world_;
  engine::SimulatedAdNetwork* ads_ = nullptr;
  engine::TestStore* store_ = nullptr;
  engine::LocalAnalytics* analytics_ = nullptr;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Automation> automation_;
};

}  // namespace testsupport
