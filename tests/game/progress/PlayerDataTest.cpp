/*
 * Checks the player's save: jokers, lives, daily streak, rate status, character and race
 * placements. Each value exists twice, in the component's fields and in the preference store, so
 * most tests change it through a method and compare both sides. Starting the component reads the
 * store and writes defaults for missing keys, which is why tests that need stored values set them
 * before calling start. Placements work only after the list has been built from the countries.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"
#include "tests/game/content/ContentFixture.h"

namespace atlas {
namespace {

using testsupport::TestWorld;

// Gives each test its own world on the fixture assets. The player pointer is null until start has
// run.
class PlayerDataTest : public ::testing::Test {
 protected:
  // Starts the save as the splash scene would, on whatever the store holds now.
  PlayerData& start() {
    world.scene("Splash", [&](engine::Scene& s) { player = &s.create("Player").add<PlayerData>(); });
    return *player;
  }
  engine::Prefs& prefs() { return world.engine.prefs(); }
  // The fallback -999 is a value no test expects, so a missing key fails a comparison instead of
  // passing as 0 or -1.
  int stored(const std::string& key) { return prefs().getInt(key, -999); }

  TestWorld world{contenttest::fixtureAssets()};
  PlayerData* player = nullptr;
};

// Names follow the index, so entry 9 is "Country 9"; the two number lists stay empty because the
// placement list needs only the names.
std::vector<Country> countries(int n) {
  std::vector<Country> list;
  for (int i = 0; i < n; ++i) list.emplace_back("Country " + std::to_string(i), std::vector<int>{}, std::vector<int>{});
  return list;
}

TEST_F(PlayerDataTest, AFirstStartWritesEveryDefault) {
  PlayerData& p = start();
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{2, 2, 2}));
  EXPECT_EQ(p.GetLives(), 3);
  EXPECT_EQ(p.GetDaily(), 0);
  EXPECT_FALSE(p.charData.charSelected);
  EXPECT_FALSE(p.GetRateStatus());
  EXPECT_FALSE(p.CheckCharacter());
  EXPECT_EQ(stored("twice"), 2);
  EXPECT_EQ(stored("half"), 2);
  EXPECT_EQ(stored("time"), 2);
  EXPECT_EQ(stored("life"), 3);
  EXPECT_EQ(stored("daily"), 0);
  EXPECT_EQ(stored("RateStatus"), 0);
  // The character and its name have no default; a missing key is how the save tells that none was
  // chosen.
  EXPECT_FALSE(prefs().hasKey("Character"));
  EXPECT_FALSE(prefs().hasKey("Name"));
}

// A stored 0 must count as a value. If it were taken for missing, a player without lives or jokers
// would get the defaults back on each start.
TEST_F(PlayerDataTest, StoredValuesWinOverDefaultsEvenWhenZero) {
  prefs().setInt("twice", 0);
  prefs().setInt("half", 5);
  prefs().setInt("time", 1);
  prefs().setInt("life", 0);
  prefs().setInt("daily", 4);
  prefs().setInt("RateStatus", 1);
  PlayerData& p = start();
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{0, 5, 1}));
  EXPECT_EQ(p.GetLives(), 0);
  EXPECT_EQ(p.GetDaily(), 4);
  EXPECT_TRUE(p.GetRateStatus());
  EXPECT_EQ(stored("twice"), 0);
}

TEST_F(PlayerDataTest, LifeCreditsNeverPassThree) {
  struct Case {
    int lives, amount, expected;
  };
  PlayerData& p = start();
  // 2 + 5 would be 7 and is cut to 3, a full 3 stays 3, and 0 + 2 stays below the limit.
  for (const Case c : {Case{2, 5, 3}, Case{3, 1, 3}, Case{0, 2, 2}}) {
    p.SetLives(c.lives);
    p.AddJoker(PlayerData::kLivesId, c.amount);
    EXPECT_EQ(p.GetLives(), c.expected) << c.lives << " + " << c.amount;
    EXPECT_EQ(stored("life"), c.expected);
  }
  // Lives share AddJoker with the jokers but have an id of their own, so the joker counts must not
  // move.
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{2, 2, 2}));
}

TEST_F(PlayerDataTest, LivesAndStreakFollowTheirRules) {
  PlayerData& p = start();
  p.SetLives(5);
  EXPECT_EQ(stored("life"), 3);
  p.SetLives(0);
  EXPECT_EQ(stored("life"), 0);
  EXPECT_EQ(p.GetLives(), 0);
  p.SetLives(-2);  // only the upper bound is applied
  EXPECT_EQ(p.GetLives(), -2);
  p.SetDaily(6);
  EXPECT_EQ(stored("daily"), 6);
  // The streak accepts 6 but falls back to 0 at 7, and also at 9, so it isn't a remainder, which
  // would give 2.
  p.SetDaily(7);
  EXPECT_EQ(stored("daily"), 0);
  EXPECT_EQ(p.GetDaily(), 0);
  p.SetDaily(9);
  EXPECT_EQ(p.GetDaily(), 0);
}

TEST_F(PlayerDataTest, CreditListsAddEachPairInOrder) {
  PlayerData& p = start();
  // The lists are read in pairs: ids on the left, amounts on the right.
  p.AddJoker({0, 1, 2}, {20, 20, 20});
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{22, 22, 22}));
  EXPECT_EQ(stored("twice"), 22);
  EXPECT_EQ(stored("half"), 22);
  EXPECT_EQ(stored("time"), 22);

  p.SetJoker(0, 0);
  p.SetJoker(1, 0);
  p.SetJoker(2, 0);
  // Id 3 is the lives, already full and so unchanged; id 0 gets one joker. Clearing the jokers
  // first makes the total exactly 1.
  p.AddJoker({3, 0}, {1, 1});
  EXPECT_EQ(p.GetLives(), 3);
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{1, 0, 0}));
  EXPECT_EQ(stored("twice"), 1);
  EXPECT_EQ(stored("life"), 3);
  EXPECT_EQ(p.TotalJokers(), 1);
}

TEST_F(PlayerDataTest, JokersAreSpentSetAndCounted) {
  PlayerData& p = start();
  p.SetJoker(0, 2);
  p.SetJoker(1, 0);
  p.SetJoker(2, 5);
  EXPECT_EQ(p.TotalJokers(), 7);
  EXPECT_TRUE(p.HasJoker(0));
  EXPECT_FALSE(p.HasJoker(1));
  p.JokerUsed(2);
  EXPECT_EQ(stored("time"), 4);
  // Writing through the returned reference changes the field but goes around the store, unlike
  // SetJoker.
  p.JokerCounts()[0] = 9;  // the live array itself
  EXPECT_EQ(p.jokers.jokers[0], 9);
}

TEST_F(PlayerDataTest, AnUnknownJokerIdChangesNothing) {
  PlayerData& p = start();
  engine::Log::drain();
  // Ids 5, -1 and 4 lie outside the jokers 0 to 2 and the lives id 3. They are refused before an
  // array index is formed, and HasJoker answers false.
  p.AddJoker(5, 10);
  p.JokerUsed(-1);
  EXPECT_FALSE(p.HasJoker(4));
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{2, 2, 2}));
  EXPECT_TRUE(engine::Log::contains("There is no joker with the id 5"));
}

TEST_F(PlayerDataTest, TheCharacterIsSavedWithItsName) {
  PlayerData& p = start();
  p.SetCharacter(4, "Deniz");
  EXPECT_EQ(stored("Character"), 4);
  EXPECT_EQ(prefs().getString("Name"), "Deniz");
  EXPECT_EQ(p.GetChar(), 4);
  EXPECT_EQ(p.GetName(), "Deniz");
  EXPECT_TRUE(p.charData.charSelected);
}

// Having a character depends on its number alone, so a save without a name still counts as chosen.
TEST_F(PlayerDataTest, ACharacterWithoutANameReadsAsTheEmptyName) {
  prefs().setInt("Character", 2);
  PlayerData& p = start();
  EXPECT_TRUE(p.CheckCharacter());
  EXPECT_EQ(p.GetChar(), 2);
  EXPECT_EQ(p.GetName(), "");
}

TEST_F(PlayerDataTest, TheRateStatusDefaultLeavesTheFlagAlone) {
  PlayerData& p = start();
  // With the key gone but the flag true, the check writes the default 0 to the store only. Flag
  // and store then differ until SetRateStatus stores 1.
  prefs().deleteKey("RateStatus");
  p.save.rateAsked = true;
  p.CheckRateStatus();
  EXPECT_TRUE(p.GetRateStatus());
  EXPECT_EQ(stored("RateStatus"), 0);
  p.SetRateStatus();
  EXPECT_EQ(stored("RateStatus"), 1);
}

TEST_F(PlayerDataTest, ThePlacementListIsRebuiltFromTheStore) {
  // Three of ten keys exist: a first place, a fourth place and a 0, which the rebuild treats
  // differently.
  prefs().setInt("Placement2", 1);
  prefs().setInt("Placement5", 4);
  prefs().setInt("Placement7", 0);
  PlayerData& p = start();
  p.InitPlacementList(countries(10));
  // The stored 0 at index 7 becomes -1, just like the missing keys, and the loop below checks that
  // -1 is written back for all of them.
  EXPECT_EQ(p.save.placements, (std::vector<int32_t>{-1, -1, 1, -1, -1, 4, -1, -1, -1, -1}));
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(stored("Placement" + std::to_string(i)), -1) << i;
  EXPECT_EQ(stored("Placement5"), 4);
  // Only a placement of exactly 1 counts as completed, here index 2.
  EXPECT_EQ(p.GetCompleted(), 1);
  EXPECT_EQ(p.save.placementNames[9], "Country 9");

  // The latest race replaces the stored placement, even a worse one, and the first places are counted
  // again at once (postcards and characters unlock by them).
  p.SetPlacement("Country 2", 3);
  EXPECT_EQ(p.save.placements[2], 3);
  EXPECT_EQ(stored("Placement2"), 3);
  EXPECT_EQ(p.GetCompleted(), 0);
  p.SetPlacement(6, 1);
  EXPECT_EQ(p.GetCompleted(), 1);
  // Counting again must give the same number, so the count is rebuilt and not added to.
  p.CheckCompleted();
  EXPECT_EQ(p.GetCompleted(), 1);

  // A name that isn't in the list changes no entry.
  p.SetPlacement("Atlantis", 1);
  EXPECT_EQ(p.save.placements, (std::vector<int32_t>{-1, -1, 3, -1, -1, 4, 1, -1, -1, -1}));
}

// The placement list keeps the country names it was built with, while the content can be read
// again in another language. Saving by name then misses, so results have to be saved by index.
TEST_F(PlayerDataTest, ARaceResultLandsOnItsCountryAfterALanguageSwitch) {
  contenttest::Managers m;
  world.scene("Splash", [&](engine::Scene& s) { m = contenttest::addManagers(s); });
  DataManager& data = *m.data;
  // The start screen switches to Turkish after the list was built in English.
  data.lang = LocalLanguage::TR;
  data.SaveLanguage();
  // Reading again replaces the names in the content, but not the copies held by the player's list.
  data.ReadFile();
  const int germany = 1;
  ASSERT_EQ(data.countries[germany].name, "Almanya");

  // Matching by the name of the new language finds nothing: the list keeps the English names.
  m.player->SetPlacement(data.countries[germany].name, 2);
  EXPECT_EQ(stored("Placement1"), -1);
  // The race saves by the country's id, which is the same in every language.
  m.player->SetPlacement(germany, 2);
  EXPECT_EQ(stored("Placement1"), 2);
  EXPECT_EQ(m.player->save.placements[1], 2);

  engine::Log::drain();
  // Four countries have the ids 0 to 3, so 4 is the first one outside. It is logged and leaves no
  // key behind.
  m.player->SetPlacement(4, 1);
  EXPECT_TRUE(engine::Log::contains("The placement 1 of country 4 was not saved: the list has 4 countries"));
  EXPECT_FALSE(prefs().hasKey("Placement4"));
}

// A second save component must not take over the instance. It does read the store on its start and
// fills gaps there, and is removed a frame later.
TEST_F(PlayerDataTest, TheFirstSaveLivesOnAndALaterCopyOnlyFillsMissingKeys) {
  PlayerData& first = start();
  first.SetJoker(0, 7);
  // Removed after the first start, so a 0 found later can only have been written by the second
  // component.
  prefs().deleteKey("daily");
  PlayerData* second = nullptr;
  world.scene("Again", [&](engine::Scene& s) { second = &s.create("Player2").add<PlayerData>(); });
  EXPECT_EQ(PlayerData::instance, &first);
  // The 7 comes from the store, where SetJoker put it; a default would be 2 and would have
  // overwritten the player's count.
  EXPECT_EQ(second->JokerCounts()[0], 7);
  EXPECT_EQ(stored("twice"), 7);
  EXPECT_EQ(stored("daily"), 0);
  world.frames(1);
  EXPECT_EQ(world.engine.find("Player2"), nullptr);
  EXPECT_NE(world.engine.find("Player"), nullptr);
  EXPECT_EQ(PlayerData::instance, &first);
}

}  // namespace
}  // namespace atlas
