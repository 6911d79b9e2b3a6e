/*
 * Picks the name to show: a missing player counts as an empty name, and a name that trims to
 * nothing gives way to the localised text.
 */
#include "game/progress/PlayerName.h"

#include "engine/ui/Utf8.h"
#include "game/content/LocalText.h"
#include "game/content/UiText.h"
#include "game/progress/PlayerData.h"

namespace atlas {

std::string nameOrAnonymous(const std::string& name, const DataManager* content) {
  // Trimming serves the test alone: " Ann " comes back with its spaces.
  return engine::utf8::trim(name).empty() ? localText(content, UiText::commonAnonymous) : name;
}

std::string playerName(const PlayerData* player, const DataManager* content) {
  return nameOrAnonymous(player ? player->GetName() : std::string(), content);
}

}  // namespace atlas
