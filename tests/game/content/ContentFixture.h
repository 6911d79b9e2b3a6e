#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

namespace atlas {
class DataManager;
class PlayerData;
}  // namespace atlas

namespace contenttest {

// The small hand-made content: four countries (indexes written 2, 1, 4, 3), three question columns.
inline std::filesystem::path fixtureAssets() { return testsupport::fixtures() / "content"; }

// A copy of the fixture in a temporary folder, for variations of its files.
class AssetCopy {
 public:
  AssetCopy();
  const std::filesystem::path& root() const { return dir_.path(); }
  std::string read(const std::string& file) const;
  void write(const std::string& file, std::string_view content) const;
  void remove(const std::string& file) const;

 private:
  testsupport::TempDir dir_;
};

struct Managers {
  atlas::PlayerData* player = nullptr;
  atlas::DataManager* data = nullptr;
};

// What the splash scene does: one object with the player's save first, then the content store, whose
// designer settings come from the world's settings file.
Managers addManagers(engine::Scene& scene, const std::string& name = "Managers");

}  // namespace contenttest
