/*
 * Gives tests a temporary folder and an engine stepped by hand; both TestWorld constructors end in
 * one EngineConfig handed to the engine.
 */
#include "tests/support/TestWorld.h"

#include <cmath>
#include <random>

namespace testsupport {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("atlas-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {
engine::EngineConfig config(std::filesystem::path assets, std::filesystem::path prefsFile, uint64_t seed,
                            std::unique_ptr<engine::AdService> ads) {
  engine::EngineConfig c;
  c.ads = std::move(ads);
  c.assetRoot = std::move(assets);
  c.prefsFile = std::move(prefsFile);
  c.seed = seed;
  return c;
}
}  // namespace

TestWorld::TestWorld(std::filesystem::path assets, std::filesystem::path prefsFile, uint64_t seed,
                     std::unique_ptr<engine::AdService> ads)
    : engine(config(std::move(assets), std::move(prefsFile), seed, std::move(ads))) {}

TestWorld::TestWorld(engine::EngineConfig config) : engine(std::move(config)) {}

// Rounds up to whole frames: at 60 a second, 0.51 s is 30.6 frames and runs 31. The 1e-4 taken off
// keeps 1.5 s at 90 when the division lands slightly above it.
void TestWorld::seconds(float s, float dt) { frames(static_cast<int>(std::ceil(s / dt - 1e-4f)), dt); }

engine::Scene& TestWorld::scene(const std::string& name, std::function<void(engine::Scene&)> build) {
  // A name already registered keeps its first build; the new one is ignored and the scene is
  // loaded again.
  if (!engine.scenes().has(name)) engine.scenes().add(name, -1, std::move(build));
  engine.scenes().loadNow(name);
  return *engine.scenes().active();
}

}  // namespace testsupport
