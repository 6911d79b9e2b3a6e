#pragma once
#include <string>

namespace atlas {

class DataManager;
class PlayerData;

// The game's one rule for the player's name: `name` as it stands, or the localised "Anonymous" when it
// is blank, that is empty or nothing but white space (spaces, tabs, line breaks, no-break and wide
// spaces). The character screen saves a typed name by it.
std::string nameOrAnonymous(const std::string& name, const DataManager* content);
// The name the game shows for the player (the menu's name tag and ticket, the race's plate and podium):
// the saved name, or the localised "Anonymous" while no name (or a blank one) is saved.
std::string playerName(const PlayerData* player, const DataManager* content);

}  // namespace atlas
