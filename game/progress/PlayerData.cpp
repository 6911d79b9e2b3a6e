/*
 * Holds the player's progress in memory and mirrors it to the preference store under fixed keys.
 * Most of it is loaded in created, but the placements wait for InitPlacementList, which needs the
 * country list. The setters change the field and write its key together, while the Get accessors
 * read memory alone. Placement changes all pass through storePlacement, which also refreshes the
 * count of first places. Credits additionally ask the main menu, if there is one, to show them.
 */
#include "game/progress/PlayerData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "game/menu/MainMenuManager.h"

namespace atlas {

PlayerData* PlayerData::instance = nullptr;

namespace {
// The position is the joker id for both loading and saving, so reordering these would swap the
// stored counts.
constexpr const char* kJokerKeys[3] = {"twice", "half", "time"};
constexpr const char* kLifeKey = "life";
constexpr const char* kDailyKey = "daily";
constexpr const char* kCharacterKey = "Character";
constexpr const char* kNameKey = "Name";
constexpr const char* kRateKey = "RateStatus";
constexpr int kDefaultJokers = 2;

std::string placementKey(size_t index) { return "Placement" + std::to_string(index); }
}  // namespace

void PlayerData::created() {
  if (!instance) {
    instance = this;
    object().keepAcrossLoads();
  } else {
    object().destroy();
  }
  // The limit is read before the lives because it is their default on a first run. It is at least
  // 1, so a setting of 0 gives 1.
  if (engine().settings().has("economy.maxLives"))
    maxLives = std::max(1, engine().settings().getInt("economy.maxLives", maxLives));
  CheckCharacter();
  for (size_t id = 0; id < 3; ++id) jokers.jokers[id] = loadOrDefault(kJokerKeys[id], kDefaultJokers);
  save.dailyStreak = loadOrDefault(kDailyKey, 0);
  save.lives = loadOrDefault(kLifeKey, maxLives);
  CheckRateStatus();
}

void PlayerData::destroyed() {
  if (instance == this) instance = nullptr;
}

// The fallback is also stored, so the key exists from then on and a later change of the default
// does not affect this player.
int PlayerData::loadOrDefault(const char* key, int fallback) {
  engine::Prefs& prefs = engine().prefs();
  if (prefs.hasKey(key)) return prefs.getInt(key);
  prefs.setInt(key, fallback);
  return fallback;
}

// The character key alone decides whether a choice was made; without it the name and index in
// memory are left as they were.
bool PlayerData::CheckCharacter() {
  engine::Prefs& prefs = engine().prefs();
  if (!prefs.hasKey(kCharacterKey)) {
    charData.charSelected = false;
    return false;
  }
  charData.charSelected = true;
  charData.charIndex = prefs.getInt(kCharacterKey);
  charData.name = prefs.getString(kNameKey);
  return true;
}

void PlayerData::SetCharacter(int index, const std::string& name) {
  engine::Prefs& prefs = engine().prefs();
  prefs.setInt(kCharacterKey, index);
  charData.name = name;
  charData.charSelected = true;
  charData.charIndex = index;
  prefs.setString(kNameKey, name);
}

bool PlayerData::validJoker(int id) const {
  if (id >= 0 && id < 3) return true;
  engine::Log::error("There is no joker with the id {}", id);
  return false;
}

bool PlayerData::HasJoker(int id) const { return validJoker(id) && jokers.jokers[static_cast<size_t>(id)] > 0; }

// Lives are saved here, so they return false like an unknown id, and only a joker asks the caller
// to save. With maxLives 3, adding 2 to 2 lives gives 3; joker counts have no upper limit.
bool PlayerData::credit(int id, int amount) {
  if (id == kLivesId) {
    save.lives = std::min(save.lives + amount, maxLives);
    SaveLives();
    return false;
  }
  if (!validJoker(id)) return false;
  jokers.jokers[static_cast<size_t>(id)] += amount;
  return true;
}

void PlayerData::AddJoker(int id, int amount) {
  if (credit(id, amount)) SaveJokers();
  showCredit();
}

void PlayerData::showCredit() {
  if (MainMenuManager* menu = MainMenuManager::instance) menu->CountJokers();
}

void PlayerData::AddJoker(const std::vector<int>& ids, const std::vector<int>& amounts) {
  // Checked before the loop so that a short list credits nothing instead of a part. Surplus
  // amounts are ignored.
  if (amounts.size() < ids.size()) {
    engine::Log::error("A credit of {} jokers came with only {} amounts; nothing was credited", ids.size(),
                       amounts.size());
    return;
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    credit(ids[i], amounts[i]);
    SaveJokers();
  }
  showCredit();
}

void PlayerData::SetJoker(int id, int amount) {
  if (!validJoker(id)) return;
  jokers.jokers[static_cast<size_t>(id)] = amount;
  SaveJokers();
}

// HasJoker should hold before this call: the subtraction has no floor, so a count of 0 would
// become -1.
void PlayerData::JokerUsed(int id) {
  if (!validJoker(id)) return;
  --jokers.jokers[static_cast<size_t>(id)];
  SaveJokers();
}

void PlayerData::SaveJokers() {
  engine::Prefs& prefs = engine().prefs();
  for (size_t id = 0; id < 3; ++id) prefs.setInt(kJokerKeys[id], jokers.jokers[id]);
}

int PlayerData::TotalJokers() const { return std::accumulate(jokers.jokers.begin(), jokers.jokers.end(), 0); }

void PlayerData::LoadLives() { save.lives = loadOrDefault(kLifeKey, maxLives); }

void PlayerData::SetLives(int input) {
  save.lives = std::min(input, maxLives);
  SaveLives();
}

void PlayerData::SaveLives() { engine().prefs().setInt(kLifeKey, save.lives); }

void PlayerData::SetDaily(int days) {
  // A streak of 6 is kept, while 7 is stored as 0.
  if (days >= 7) days = 0;
  save.dailyStreak = days;
  engine().prefs().setInt(kDailyKey, days);
}

void PlayerData::CheckRateStatus() {
  engine::Prefs& prefs = engine().prefs();
  // A missing key is written as 0, and rateAsked keeps its current value.
  if (!prefs.hasKey(kRateKey))
    prefs.setInt(kRateKey, 0);
  else
    save.rateAsked = prefs.getInt(kRateKey) != 0;
}

void PlayerData::SetRateStatus() {
  save.rateAsked = true;
  engine().prefs().setInt(kRateKey, 1);
}

// Must run before placements are set, since it sizes the lists they are stored in. The keys hold
// the index and not the name, so the countries must keep their order between runs for each
// placement to stay with its country.
void PlayerData::InitPlacementList(const std::vector<Country>& countries) {
  engine::Prefs& prefs = engine().prefs();
  save.placementNames.assign(countries.size(), {});
  save.placements.assign(countries.size(), -1);
  for (size_t i = 0; i < countries.size(); ++i) {
    save.placementNames[i] = countries[i].name;
    const std::string key = placementKey(i);
    // A stored 0 is handled like a missing key: it is no placement, so memory and store both get
    // -1.
    const int stored = prefs.hasKey(key) ? prefs.getInt(key) : 0;
    if (stored != 0)
      save.placements[i] = stored;
    else
      prefs.setInt(key, -1);
  }
  CheckCompleted();
}

// The index is not checked here; both callers make sure it lies inside the list.
void PlayerData::storePlacement(size_t index, int input) {
  save.placements[index] = input;
  engine().prefs().setInt(placementKey(index), input);
  // Postcards and characters unlock by this count, so it follows every saved race at once.
  CheckCompleted();
}

void PlayerData::SetPlacement(const std::string& name, int input) {
  // The loop does not stop at the first match, so countries sharing a name all get the placement.
  for (size_t i = 0; i < save.placementNames.size(); ++i)
    if (save.placementNames[i] == name) storePlacement(i, input);
}

void PlayerData::SetPlacement(int countryId, int input) {
  // Before InitPlacementList the list is empty, so every id is refused. The sign is tested first
  // because the cast would wrap a negative id.
  if (countryId < 0 || static_cast<size_t>(countryId) >= save.placements.size()) {
    engine::Log::error("The placement {} of country {} was not saved: the list has {} countries", input, countryId,
                       save.placements.size());
    return;
  }
  storePlacement(static_cast<size_t>(countryId), input);
}

void PlayerData::CheckCompleted() {
  // Counts from scratch, so replacing a first place with a worse one lowers the number. Placements
  // 1, 3, -1, 1 give 2.
  save.completedCount = static_cast<int32_t>(std::count(save.placements.begin(), save.placements.end(), 1));
}

void PlayerData::inspect(nlohmann::json& out) const {
  out = {{"charData",
          {{"name", charData.name}, {"charSelected", charData.charSelected}, {"charIndex", charData.charIndex}}},
         {"jokers", {{"jokers", jokers.jokers}}},
         {"save",
          {{"placementNames", save.placementNames},
           {"placements", save.placements},
           {"completedCount", save.completedCount},
           {"lives", save.lives},
           {"rateAsked", save.rateAsked},
           {"dailyStreak", save.dailyStreak}}}};
}

}  // namespace atlas
