/*
 * Bounds-checked lookup of one text by its index in the loaded content; the caller gets its own
 * copy of the string.
 */
#include "game/content/LocalText.h"

#include "engine/core/Log.h"
#include "game/content/DataManager.h"

namespace atlas {

std::string localText(const DataManager* content, int id) {
  if (!content || id < 0 || static_cast<size_t>(id) >= content->uiTexts.size()) {
    engine::Log::error("There is no user-interface text {} in the loaded content", id);
    return {};
  }
  return content->uiTexts[static_cast<size_t>(id)];
}

}  // namespace atlas
