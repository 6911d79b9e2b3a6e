#pragma once
#include <string>
#include <string_view>

namespace atlas {

class DataManager;
class PlayerData;

// The game's one rule for the player's name: a name of nothing but white space (spaces, tabs, line
// breaks, no-break and wide spaces) is blank, and a blank name is shown and saved as the localised
// "Anonymous".
bool blankName(std::string_view name);
// `name` as it stands, or the localised "Anonymous" when it is blank.
std::string nameOrAnonymous(const std::string& name, const DataManager* content);
// The name the game shows for the player (the menu's name tag and ticket, the race's plate and podium):
// the saved name, or the localised "Anonymous" while no name (or a blank one) is saved.
std::string playerName(const PlayerData* player, const DataManager* content);

}  // namespace atlas
