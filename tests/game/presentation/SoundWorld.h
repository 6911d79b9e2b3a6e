#pragma once
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/presentation/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace presentationtest {

// A headless world whose first scene holds the sound manager, filled from the game's own sound table,
// the way the game's first scene sets it up.
struct SoundWorld {
  testsupport::TestWorld w;
  atlas::SoundManager* manager = nullptr;

  SoundWorld() {
    w.scene("Boot", [this](engine::Scene& s) {
      manager = &s.create("Sounds").add<atlas::SoundManager>();
      manager->loadTable(w.engine.settings(), w.engine.resources());
    });
    w.engine.audio().drainCalls();
  }

  static std::string sourcePath(int id) { return "Sounds/Sound" + std::to_string(id); }

  // Calls recorded since the last drain, for the source of `id`, as "op" or "op=value".
  std::vector<std::string> callsOf(int id) {
    std::vector<std::string> out;
    for (const engine::AudioCall& c : w.engine.audio().calls())
      if (c.source == sourcePath(id))
        out.push_back(c.op == "play" || c.op == "stop" || c.op == "pause" ? c.op : c.op + "=" + fmtValue(c.value));
    return out;
  }
  engine::AudioSource& source(int id) const { return *manager->sounds.at(static_cast<size_t>(id)); }

  static std::string fmtValue(float v) { return fmt::format("{}", v); }
};

}  // namespace presentationtest
