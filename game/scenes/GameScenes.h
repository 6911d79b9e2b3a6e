#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace atlas {

// How the game starts: normally at the splash scene, which sets up the long-lived managers and goes on
// to the start screen; scripts and players may jump straight into a scene (the managers are set up
// first all the same).
struct LaunchOptions {
  std::string scene;           // empty: the normal way
  std::optional<int> country;  // for a race started directly
  bool pro = false;            // unlimited mode
};

// Registers every scene of the game and loads the first one. False when the options cannot work (an
// unknown scene, a country that does not exist), with a log line that says why.
bool launch(engine::Engine& engine, const LaunchOptions& options);

// atlasrace --check-content: prints every problem of the content of both languages; 0 when there is none.
int checkContentCommand(const std::filesystem::path& assetRoot, std::ostream& out);

}  // namespace atlas
