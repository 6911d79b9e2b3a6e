#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/Country.h"

namespace atlas {

// Everything saved about the player: joker counts, lives, the chosen character and name, the daily
// streak, whether the store review was asked for, and the placement reached in each country. It loads
// from the preference store when its object is created, and every change is written back at once. The
// first one survives every later scene load; a later copy reads the same keys (writing only missing
// defaults) and removes its own object.
//
// Joker ids: 0 second try ("twice"), 1 half ("half"), 2 time ("time"); in credit lists id 3 means lives.
class PlayerData : public engine::Component {
 public:
  struct CharacterData {
    std::string name;
    bool charSelected = false;
    int32_t charIndex = 0;
  };
  struct Jokers {
    std::array<int32_t, 3> jokers{};
  };
  struct Save {
    std::vector<std::string> placementNames;  // per country: its name in the language the list was built in
    std::vector<int32_t> placements;          // per country: 1 first, 2 second, ...; -1 never finished
    int32_t completedCount = 0;               // countries whose placement is 1, as counted at the last recount
    int32_t lives = 0;
    bool rateAsked = false;
    int32_t dailyStreak = 0;
  };

  CharacterData charData;
  Jokers jokers;
  Save save;
  static PlayerData* instance;

  // Designer setting ([economy] maxLives): lives never go above it.
  int maxLives = 3;
  static constexpr int kLivesId = 3;

  bool CheckCharacter();
  void SetCharacter(int index, const std::string& name);
  int GetChar() const { return charData.charIndex; }
  const std::string& GetName() const { return charData.name; }

  bool HasJoker(int id) const;
  // Credits a joker (ids 0 to 2) or lives (id 3, never above maxLives; the surplus is lost); while the main
  // menu is open its reward animation shows the credit.
  void AddJoker(int id, int amount);
  // Credits each pair in order, saving the joker counts after every entry; then the menu shows them all.
  void AddJoker(const std::vector<int>& ids, const std::vector<int>& amounts);
  void SetJoker(int id, int amount);
  void JokerUsed(int id);
  void SaveJokers();
  std::array<int32_t, 3>& JokerCounts() { return jokers.jokers; }
  int TotalJokers() const;

  void LoadLives();
  // Lives become `input`, capped at maxLives (no lower bound), and are saved.
  void SetLives(int input);
  void SaveLives();
  int GetLives() const { return save.lives; }

  // The streak, with 7 or more starting over at 0, saved.
  void SetDaily(int days);
  int GetDaily() const { return save.dailyStreak; }

  void CheckRateStatus();
  bool GetRateStatus() const { return save.rateAsked; }
  void SetRateStatus();

  // One entry per country of the content's list, read from "Placement<i>" (missing or 0: -1, written).
  void InitPlacementList(const std::vector<Country>& countries);
  // Saves `input` for every country whose listed name is exactly `name`. The names are those of the
  // language the list was built in, so after a language switch a name may match nothing. Each saved
  // placement recounts the first places at once.
  void SetPlacement(const std::string& name, int input);
  // Saves `input` for the country with this id, whatever language is loaded: what a race uses.
  void SetPlacement(int countryId, int input);
  void CheckCompleted();
  int GetCompleted() const { return save.completedCount; }

  std::string typeName() const override { return "PlayerData"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  int loadOrDefault(const char* key, int fallback);
  bool validJoker(int id) const;
  // True when a joker count changed (and so needs saving).
  bool credit(int id, int amount);
  void storePlacement(size_t index, int input);
  // The main menu's reward animation for a credit, while the menu is open.
  void showCredit();
};

}  // namespace atlas
