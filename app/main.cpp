// Atlas Race: the command line, the choice of backend, and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/app/HeadlessBackend.h"
#include "engine/app/Runner.h"
#include "engine/app/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/TestStore.h"
#include "game/race/RaceAutomation.h"
#include "game/scenes/GameScenes.h"
#ifdef ATLAS_HAS_WINDOW
#include "engine/window/WindowBackend.h"
#endif

namespace fs = std::filesystem;

namespace {

// Turns the command line into an Options record, then builds the game from it and hands control to
// the frame loop. The asset folder is settled first because the content check needs nothing else
// and returns before a backend or save path exists. After that main picks the backend and fills
// one EngineConfig, whose seed and settings must be known before the ad network is made. Session
// takes over backend and config, the first scene is launched, and the loop's result becomes the
// exit code. A bad command line or a failed launch exits with 2, a window that cannot be created
// with 1.
const char* kUsage = R"(Atlas Race, a quiz race around the countries of the world.

  atlasrace [options]                 play in a window
  atlasrace --headless --script FILE  run without a window, driven by the automation protocol
                                      (one JSON command per line; FILE "-" reads standard input)
  atlasrace --check-content           check the content tables of both languages and the shop
                                      catalogue, and exit

Options:
  --script FILE|-     drive the game by the automation protocol (also with a window)
  --headless          no window, no sound; fixed time step
  --fps N             frames per second of the fixed step (default 60)
  --seed N            seed of the random generator (default: from the clock; 1 in headless runs)
  --data-dir DIR      where the save lives (default: $XDG_DATA_HOME/atlasrace)
  --assets DIR        the asset folder
  --settings FILE     the designer settings (default: ASSETS/settings.toml)
  --scene NAME        start in this scene
  --country N         the country of a race started directly (--scene GameScreen)
  --pro               unlimited mode
  --size WxH          window or headless screen size in pixels (default 540x960; headless 1080x1920)
  --fullscreen        fill the screen
  --quiet             log warnings and errors only
)";

struct Options {
  bool headless = false, checkContent = false, pro = false, fullscreen = false, quiet = false;
  std::string script, dataDir, assets, settings, scene;
  // Optional, so that an explicit 0 stays distinct from no seed given.
  std::optional<uint64_t> seed;
  std::optional<int> country;
  // Left unset unless --size is given, because the headless and window backends fall back to
  // different sizes.
  std::optional<glm::ivec2> size;
  int fps = 60;
};

// Being noreturn lets callers use it where a value would otherwise be required; error text goes to
// stderr, while --help prints to stdout.
[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "atlasrace: %s\n\n%s", message.c_str(), kUsage);
  std::exit(2);
}

long number(const std::string& flag, const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  // The whole text must be consumed: "12" passes, "12x" stops at the x and fails, and an empty
  // string is refused separately because strtol would leave end at its terminator.
  if (!*text || *end) fail(flag + " needs a whole number, not \"" + text + "\"");
  return v;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances i past the value, so the loop doesn't read it as an option. The next argument is
    // taken as it stands, even if it begins with dashes: "--script --quiet" names a script called
    // "--quiet".
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) fail(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--pro") {
      o.pro = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--script") {
      o.script = value();
    } else if (a == "--data-dir") {
      o.dataDir = value();
    } else if (a == "--assets") {
      o.assets = value();
    } else if (a == "--settings") {
      o.settings = value();
    } else if (a == "--scene") {
      o.scene = value();
    } else if (a == "--seed") {
      // A negative seed wraps round: -1 becomes 18446744073709551615.
      o.seed = static_cast<uint64_t>(number(a, value()));
    } else if (a == "--country") {
      o.country = static_cast<int>(number(a, value()));
    } else if (a == "--fps") {
      o.fps = static_cast<int>(number(a, value()));
      if (o.fps < 1 || o.fps > 1000) fail("--fps must be between 1 and 1000");
    } else if (a == "--size") {
      const std::string v = value();
      int w = 0, h = 0;
      if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 16384 || h > 16384)
        fail("--size needs WIDTHxHEIGHT, e.g. 540x960");
      o.size = glm::ivec2(w, h);
    } else {
      fail("unknown option " + a);
    }
  }
  // Tested after the loop so that the options may come in any order; --check-content is exempt
  // because it never reaches the frame loop.
  if (o.headless && o.script.empty() && !o.checkContent) fail("--headless needs --script");
  return o;
}

fs::path defaultAssets(const char* argv0) {
  // Next to an installed binary, then the source tree the binary was built from.
  std::error_code ec;
  const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
  // A folder counts only if it holds settings.toml. For /opt/race/bin/atlasrace this tries
  // /opt/race/bin/assets, then /opt/race/assets.
  for (const fs::path& p : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
    if (fs::is_regular_file(p / "settings.toml", ec)) return p;
  return ATLAS_SOURCE_ASSETS;
}

fs::path defaultDataDir() {
  // A variable that is set but empty counts as unset, otherwise the save would land in a relative
  // path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "atlasrace";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/atlasrace";
  return fs::current_path() / "atlasrace-data";
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  if (o.quiet) engine::Log::setEchoLevel(engine::LogLevel::Warning);
  const fs::path assets = o.assets.empty() ? defaultAssets(argv[0]) : fs::path(o.assets);

  if (o.checkContent) return atlas::checkContentCommand(assets, std::cout);

  std::unique_ptr<engine::Backend> backend;
  if (o.headless) {
    backend = std::make_unique<engine::HeadlessBackend>(o.size.value_or(glm::ivec2(1080, 1920)));
  } else {
#ifdef ATLAS_HAS_WINDOW
    engine::WindowOptions w;
    w.size = o.size.value_or(w.size);
    w.fullscreen = o.fullscreen;
    backend = engine::createWindowBackend(w);
    if (!backend) return 1;
#else
    fail("this build has no window backend; use --headless --script FILE");
#endif
  }

  engine::EngineConfig config;
  config.assetRoot = assets;
  const fs::path dataDir = o.dataDir.empty() ? defaultDataDir() : fs::path(o.dataDir);
  config.prefsFile = dataDir / "save.db";
  if (!o.settings.empty()) config.settingsFile = o.settings;
  // The conditional covers both tests, so a scripted run in a window also gets seed 1 and can be
  // repeated; only unscripted play is seeded from the clock.
  config.seed = o.seed.value_or(o.headless || !o.script.empty() ? 1u : static_cast<uint64_t>(std::time(nullptr)));
  // The desktop stand-ins of the phone's services: house ads, a test store, analytics in a local file.
  const engine::Settings settings(config.settingsFile.empty() ? assets / "settings.toml" : config.settingsFile);
  config.ads = std::make_unique<engine::SimulatedAdNetwork>(engine::SimulatedAdNetwork::Options::fromSettings(settings),
                                                            config.seed);
  engine::TestStore::Options store;
  store.unconsumedFile = dataDir / "test-store.json";
  store.applyEnvironment();
  config.purchases = std::make_unique<engine::TestStore>(store);
  config.analytics = std::make_unique<engine::LocalAnalytics>(dataDir / "analytics.jsonl");
  // Both locals are moved from here, so later code reaches the engine and backend through the
  // session, which must outlive the loop.
  engine::Session session = engine::Session::start(std::move(backend), std::move(config));
  engine::Engine& engine = *session.engine;

  atlas::LaunchOptions launch;
  launch.scene = o.scene;
  launch.country = o.country;
  launch.pro = o.pro;
  if (!atlas::launch(engine, launch)) return 2;

  engine::RunOptions run;
  run.script = o.script;
  // 60 frames per second gives steps of about 0.0167 s; parse has already refused 0, which would
  // make the step infinite.
  run.fixedStep = 1.0f / static_cast<float>(o.fps);
  return engine::run(engine, *session.backend, run,
                     [](engine::Automation& automation) { atlas::addRaceAutomation(automation); });
}
