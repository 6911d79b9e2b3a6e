/*
 * Lets tests damage a private copy of the fixture's files and build the object that holds the
 * player's save and the content store.
 */
#include "tests/game/content/ContentFixture.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"

namespace contenttest {

AssetCopy::AssetCopy() {
  std::filesystem::copy(fixtureAssets(), dir_.path(), std::filesystem::copy_options::recursive);
}

std::string AssetCopy::read(const std::string& file) const {
  // Binary mode here and in write keeps line endings byte for byte, which the line break tests
  // depend on.
  std::ifstream in(dir_.path() / file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void AssetCopy::write(const std::string& file, std::string_view content) const {
  std::ofstream out(dir_.path() / file, std::ios::binary | std::ios::trunc);
  out << content;
}

void AssetCopy::remove(const std::string& file) const { std::filesystem::remove(dir_.path() / file); }

Managers addManagers(engine::Scene& scene, const std::string& name) {
  engine::Object& holder = scene.create(name);
  Managers m;
  // The save is added first: a store that starts before it logs an error and leaves the placements
  // empty.
  m.player = &holder.add<atlas::PlayerData>();
  m.data = &holder.add<atlas::DataManager>();
  m.data->applySettings(scene.engine().settings());
  return m;
}

}  // namespace contenttest
