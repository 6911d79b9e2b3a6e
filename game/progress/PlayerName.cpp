#include "game/progress/PlayerName.h"

#include "game/content/LocalText.h"
#include "game/content/UiText.h"
#include "game/progress/PlayerData.h"

namespace atlas {

std::string playerName(const PlayerData* player, const DataManager* content) {
  if (player && player->GetName().find_first_not_of(" \t") != std::string::npos) return player->GetName();
  return localText(content, UiText::commonAnonymous);
}

}  // namespace atlas
