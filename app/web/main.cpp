// Atlas Race in a browser page: the page's options, the web backend, and the frame loop handed to the
// browser. The assets are packed into the page's file system under /assets; the save lives under /save,
// which the browser keeps in its own database.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/web/PageLanguage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/TestStore.h"
#include "engine/web/BrowserLoop.h"
#include "engine/web/BrowserSave.h"
#include "engine/web/WebBackend.h"
#include "game/race/RaceAutomation.h"
#include "game/scenes/GameScenes.h"

namespace {

// What the page passes on from its address (?seed=7&scene=GameScreen&country=4&pro&quiet), as the
// desktop's command line would; and fixedScale, which keeps the 3D picture at render.scale although the
// page is played in real time (for pictures that must not depend on the machine's speed).
struct PageOptions {
  std::optional<uint64_t> seed;
  atlas::LaunchOptions launch;
  bool quiet = false;
  bool fixedScale = false;
};

std::optional<long> number(const std::string& flag, const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end) {
    engine::Log::warning("The page option {} needs a whole number, not \"{}\"; it is left out", flag, text);
    return std::nullopt;
  }
  return v;
}

PageOptions parse(int argc, char** argv) {
  PageOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--pro") {
      o.launch.pro = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--fixed-scale") {
      o.fixedScale = true;
    } else if (a == "--scene") {
      o.launch.scene = value;
      ++i;
    } else if (a == "--seed") {
      if (auto v = number(a, value)) o.seed = static_cast<uint64_t>(*v);
      ++i;
    } else if (a == "--country") {
      if (auto v = number(a, value)) o.launch.country = static_cast<int>(*v);
      ++i;
    } else {
      engine::Log::warning("Unknown page option {}; it is left out", a);
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const PageOptions o = parse(argc, argv);
  if (o.quiet) engine::Log::setEchoLevel(engine::LogLevel::Warning);

  auto backend = std::make_unique<engine::WebBackend>("#canvas");
  if (!backend->ok()) return 1;

  const std::filesystem::path saveFolder = engine::BrowserSave::kFolder;
  engine::EngineConfig config;
  config.assetRoot = "/assets";
  config.prefsFile = saveFolder / "save.db";
  config.seed = o.seed.value_or(static_cast<uint64_t>(std::time(nullptr)));
  config.screenSize = backend->screenSize();
  config.audio = backend->createAudio();
  // The same stand-ins of the phone's services as on the desktop, their files beside the save.
  const engine::Settings settings(config.assetRoot / "settings.toml");
  config.ads = std::make_unique<engine::SimulatedAdNetwork>(engine::SimulatedAdNetwork::Options::fromSettings(settings),
                                                            config.seed);
  engine::TestStore::Options store;
  store.unconsumedFile = saveFolder / "test-store.json";
  config.purchases = std::make_unique<engine::TestStore>(store);
  config.analytics = std::make_unique<engine::LocalAnalytics>(saveFolder / "analytics.jsonl");
  auto engine = std::make_unique<engine::Engine>(std::move(config));
  engine::BrowserSave::keep(engine->prefs());
  backend->onHidden = [](bool hidden) {
    if (hidden) engine::BrowserSave::sync();
  };

  if (!atlas::launch(*engine, o.launch)) return 2;
  if (!o.fixedScale) backend->playing();
  const float step = 1.0f / 60.0f;
  auto* loop = new engine::BrowserLoop(std::move(engine), std::move(backend), step,
                                       [](engine::Automation& automation) { atlas::addRaceAutomation(automation); });
  loop->onFrame = [language = PageLanguage()]() mutable { language.update(); };
  loop->run();
}
