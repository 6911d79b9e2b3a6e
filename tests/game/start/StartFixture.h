#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/io/Prefs.h"
#include "tests/support/TestWorld.h"

namespace starttest {

// The real game, headless, launched the way a player starts it (or straight into `scene`), with a save
// of its own that `prepare` may fill first, and the automation protocol at hand. It starts half a second
// in, once the loading curtain has uncovered the first screen.
class StartFixture {
 public:
  explicit StartFixture(const std::function<void(engine::Prefs&)>& prepare = {}, const std::string& scene = {},
                        uint64_t seed = 7);

  engine::Engine& engine() { return world_->engine; }
  nlohmann::json ask(const nlohmann::json& request) {
    return nlohmann::json::parse(automation_->handle(request.dump()));
  }
  nlohmann::json tap(const std::string& path) { return ask({{"do", "tap"}, {"path", path}}); }
  void seconds(float s) { world_->seconds(s); }
  void frames(int n) { world_->frames(n); }
  std::string scene() const;
  // Runs until the scene `name` is loaded (false after `limitSeconds`).
  bool untilScene(const std::string& name, float limitSeconds = 10.0f);
  // Ids of the sounds played since the last call, in order.
  std::vector<int> playedSounds();
  // The triggers fired on the object at `path` since the last call.
  std::vector<std::string> triggers(const std::string& path);

 private:
  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::TestWorld> world_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Automation> automation_;
};

// A save with a character already chosen.
void returningPlayer(engine::Prefs& prefs, int character = 1, const std::string& name = "Deniz");
// A save with `n` countries won (placement 1).
void firstPlaces(engine::Prefs& prefs, int n);

}  // namespace starttest
