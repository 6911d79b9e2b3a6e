/*
 * Converts the enum list to plain integers in its own order; the result always holds a vector.
 */
#include "game/content/UiTextIds.h"

#include "game/content/UiText.h"

namespace atlas {

std::optional<std::vector<int>> usedUiTextIds() {
  std::vector<int> ids;
  for (const UiText id : kAllUiTexts) ids.push_back(static_cast<int>(id));
  return ids;
}

}  // namespace atlas
