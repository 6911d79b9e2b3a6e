#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

// What the window benchmark can draw. A scene is set up once (loaded and brought to the moment to be
// measured, without drawing) and then held there: `hold` runs before every measured frame.
struct BenchScene {
  using SetUp = std::function<void(engine::Engine&)>;
  std::string_view name;
  std::string_view what;  // for the usage text
  SetUp setUp;
  std::function<void(engine::Engine&)> hold;  // may be empty
};

// The set-up of a game scene that is measured as it stands once started the way `atlasrace --scene NAME`
// starts it: a scene of the game joins the table with one line such as
//   {"menu", "the main menu with the turning globe", startIn("MainMenu"), {}},
BenchScene::SetUp startIn(std::string scene);

// Every scene, the floor first: an engine with nothing loaded, whose frame only clears the screen and
// shows it.
const std::vector<BenchScene>& benchScenes();
const BenchScene* findBenchScene(std::string_view name);
