#pragma once
#include <string>
#include <string_view>

#include "game/content/DataManager.h"

namespace engine {
class Object;
}

namespace atlas {

// The user-interface text `id` in the language loaded now; empty before the content is loaded.
inline const std::string& serviceText(int id) {
  static const std::string none;
  const DataManager* dm = DataManager::instance;
  if (!dm || id < 0 || static_cast<size_t>(id) >= dm->uiTexts.size()) return none;
  return dm->uiTexts[static_cast<size_t>(id)];
}

// Sets every localised label under `root` to its text in the language loaded now, started or not: a
// panel that shows later than it was built speaks the language chosen since.
void refreshLabels(engine::Object& root);

// The language code of the player's language ("EN", "TR"), for texts that come per language.
inline std::string_view playerLanguage() {
  const DataManager* dm = DataManager::instance;
  return languageName(dm ? dm->lang : LocalLanguage::EN);
}

}  // namespace atlas
