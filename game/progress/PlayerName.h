#pragma once
#include <string>

namespace atlas {

class DataManager;
class PlayerData;

// The name the game shows for the player (the race's plate and podium, the start screens): the saved
// name, or the localised "Anonymous" while none is saved (no save, or a name of nothing but spaces).
std::string playerName(const PlayerData* player, const DataManager* content);

}  // namespace atlas
