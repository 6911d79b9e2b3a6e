// The art library on a turntable: every model of game/art in a window, drawn with the outline pass.
// Writes three screenshots of each exhibit (turned by 30, 150 and 270 degrees; one of a fixed view)
// into the output folder and exits; with --watch it keeps turning the exhibits one after another until the window is
// closed.
//
//   art-preview [--out DIR] [--size WxH] [--only NAME] [--watch]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Turntable.h"
#include "engine/app/Session.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/window/WindowBackend.h"

int main(int argc, char** argv) {
  std::filesystem::path out = "art-preview";
  engine::WindowOptions options;
  options.size = {720, 720};
  options.title = "Atlas Race art";
  std::string only;
  bool watch = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.size.x, &options.size.y) != 2) return 2;
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--watch") {
      watch = true;
    } else {
      std::fprintf(stderr, "usage: %s [--out DIR] [--size WxH] [--only NAME] [--watch]\n", argv[0]);
      return 2;
    }
  }
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  // The turntable makes no sound.
  config.audio = std::make_unique<engine::SilentAudio>();
  engine::Session session = engine::Session::start(engine::createWindowBackend(options), std::move(config));
  if (!session) return 1;
  engine::Engine& e = *session.engine;
  engine::Backend& backend = *session.backend;
  artpreview::Turntable table;
  table.load(e);
  const auto& exhibits = table.exhibits();

  auto draw = [&] {
    e.step(1.0f / 60.0f);
    backend.present(e);
  };
  if (watch) {
    // Four seconds an exhibit, one turn in that time.
    for (int frame = 0; backend.pumpEvents(e); ++frame) {
      const size_t i = static_cast<size_t>(frame / 240) % exhibits.size();
      table.show(i, 1.5f * static_cast<float>(frame % 240));
      draw();
    }
    return 0;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  int written = 0;
  for (size_t i = 0; i < exhibits.size(); ++i) {
    if (!only.empty() && exhibits[i].name != only) continue;
    for (float degrees : {30.0f, 150.0f, 270.0f}) {
      if (exhibits[i].fixedView && degrees != 30.0f) break;
      if (!backend.pumpEvents(e)) return 1;
      table.show(i, degrees);
      // A couple of frames, so the pipeline's images have the new size and content.
      for (int f = 0; f < 6; ++f) draw();
      const std::string file =
          (out / (exhibits[i].name + "-" + std::to_string(static_cast<int>(degrees)) + ".png")).string();
      std::string error;
      if (!backend.screenshot(e, file, error)) {
        engine::Log::error("{}", error);
        return 1;
      }
      ++written;
    }
  }
  std::printf("%d screenshots in %s\n", written, out.string().c_str());
  return written > 0 ? 0 : 1;
}
