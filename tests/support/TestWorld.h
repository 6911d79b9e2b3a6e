#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"

namespace testsupport {

inline std::filesystem::path sourceDir() { return ATLAS_SOURCE_DIR; }
inline std::filesystem::path fixtures() { return sourceDir() / "tests/fixtures"; }

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A headless engine for tests: the given asset root (the real assets by default), an in-memory save
// unless a file is given, a fixed seed.
struct TestWorld {
  explicit TestWorld(std::filesystem::path assets = sourceDir() / "assets", std::filesystem::path prefsFile = {},
                     uint64_t seed = 1, std::unique_ptr<engine::AdService> ads = nullptr);
  // Any engine set-up (the platform services a test picks, say).
  explicit TestWorld(engine::EngineConfig config);
  engine::Engine engine;
  static constexpr float kStep = 1.0f / 60.0f;

  void frames(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) engine.step(dt);
  }
  void seconds(float s, float dt = kStep);
  // Registers a scene built by `build` under `name` and loads it now.
  engine::Scene& scene(const std::string& name, std::function<void(engine::Scene&)> build);
};

}  // namespace testsupport
