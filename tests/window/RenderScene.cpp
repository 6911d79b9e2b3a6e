// The render test scene in a window: draws it, writes a screenshot, says "ready" in the log and waits
// for a tap on the button (a person's or xdotool's), then writes a second screenshot and exits 0. Exits
// 1 when no tap came in time.
//
//   atlas_render_scene [--out DIR] [--size WxH] [--timeout SECONDS] [--no-outline]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/app/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowBackend.h"
#include "tests/window/scene/TestScene.h"

// A single loop drives the run: each pass steps the session, then checks in turn for the first
// capture, a tap and the timeout. The scene counts the taps, and the loop only polls that count.
// Bad arguments return 2 before a window is created; a session that did not start returns 1.
int main(int argc, char** argv) {
  std::filesystem::path out = ".";
  engine::WindowOptions options;
  double timeout = 30.0;
  bool outline = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last without its value fails this bound and ends up at the usage message.
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2) return 2;
    } else if (a == "--timeout" && i + 1 < argc) {
      timeout = std::atof(argv[++i]);
    } else if (a == "--no-outline") {
      outline = false;
    } else {
      std::fprintf(stderr, "usage: %s [--out DIR] [--size WxH] [--timeout SECONDS] [--no-outline]\n", argv[0]);
      return 2;
    }
  }
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  engine::Session session = engine::Session::start(engine::createWindowBackend(options), std::move(config));
  if (!session) return 1;
  engine::Engine& e = *session.engine;
  engine::Backend& backend = *session.backend;
  rendertest::TestScene scene;
  scene.load(e, outline);

  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  auto last = start;
  int frames = 0, framesAfterTap = -1;
  std::string error;
  while (true) {
    const auto now = clock::now();
    // The cap makes a 2 s stall advance the scene by only 0.1 s.
    if (!session.frame(std::min(std::chrono::duration<float>(now - last).count(), 0.1f))) break;
    last = now;
    ++frames;
    if (frames == 3) {
      if (!backend.screenshot(e, (out / "scene.png").string(), error)) engine::Log::error("{}", error);
      const glm::vec2 b = scene.buttonCentre(e);
      // Screen y grows upwards, so at a height of 960 a button at y 200 is logged as 760 from the
      // top.
      engine::Log::info("button at {:.0f} {:.0f} (pixels from the top-left: {:.0f} {:.0f})", b.x, b.y, b.x,
                        static_cast<float>(e.screenSize().y) - b.y);
      backend.ready();
    }
    if (scene.taps > 0 && framesAfterTap < 0) framesAfterTap = 0;
    // Counting starts in the pass that saw the tap, so the picture comes two frames later; -1
    // means no tap yet, and further taps don't restart the count.
    if (framesAfterTap >= 0 && ++framesAfterTap == 3) {
      if (!backend.screenshot(e, (out / "tapped.png").string(), error)) {
        engine::Log::error("{}", error);
        return 1;
      }
      engine::Log::info("tapped: the label reads \"{}\"", scene.label->text);
      return 0;
    }
    if (std::chrono::duration<double>(now - start).count() > timeout) {
      engine::Log::error("no tap on the button within {} s", timeout);
      return 1;
    }
  }
  // Reached only when the session ends the loop itself; a tap already counted is then enough for
  // 0, even without the second picture.
  return scene.taps > 0 ? 0 : 1;
}
