// Free jokers from their timers, and the reward animation that shows every credit: counters that end at
// the saved counts however the credits overlap.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;

std::array<int, 3> shownCounts(MenuFixture& f) {
  std::array<int, 3> n{};
  for (int id = 0; id < 3; ++id) n[static_cast<size_t>(id)] = std::stoi(f.text(MenuFixture::jokerCount(id)));
  return n;
}

TEST(MenuJokers, AFreeJokerComesForEachKindThatRanOutWhenItsTimerEnds) {
  MenuFixture f;
  atlas::PlayerData& p = *atlas::PlayerData::instance;
  p.SetJoker(0, 0);
  p.SetJoker(1, 3);
  p.SetJoker(2, 0);
  f.shiftMinutes(6 * 60 + 1);  // every joker timer has ended
  f.enter();
  f.frames(1);
  EXPECT_EQ(f.fields()["freeAvailables"], (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(f.shown("Canvas/TopBar/Jokers/Joker1/Timer")) << "a kind the player has shows no timer";
  EXPECT_EQ(shownCounts(f), (std::array<int, 3>{0, 3, 0}));
  f.seconds(0.6f);
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{1, 3, 1}));
  EXPECT_EQ(f.pref("JokerTime0hour"), 0) << "a new period from now (18:01 + 6 hours)";
  EXPECT_EQ(f.pref("JokerTime1hour"), 18) << "(untouched: it was started at 12 by its first load)";
  f.seconds(3.0f);
  EXPECT_EQ(shownCounts(f), (std::array<int, 3>{1, 3, 1}));
  // A count that is not 0 gives nothing, though its timer ended long ago.
  f.shiftMinutes(7 * 60);
  f.seconds(3.0f);
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{1, 3, 1}));
}

TEST(MenuJokers, AFreeJokerDueWhileTheMenuIsBusyComesOnceItIsFree) {
  MenuFixture f;
  atlas::PlayerData& p = *atlas::PlayerData::instance;
  p.SetJoker(0, 0);
  f.shiftMinutes(25 * 60);  // the daily reward and the free second try are both due
  f.enter();
  f.seconds(3.0f);
  EXPECT_EQ(p.JokerCounts()[0], 0) << "the daily panel holds the menu";
  ASSERT_EQ(f.tap(MenuFixture::kClaim)["ok"], true);  // day 1: one time joker
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{0, 2, 3}));
  f.seconds(1.0f);
  EXPECT_EQ(p.JokerCounts()[0], 0) << "the claim's animation holds it now";
  f.seconds(3.0f);
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{1, 2, 3})) << "once, as soon as the menu is free";
  f.seconds(3.0f);
  EXPECT_EQ(shownCounts(f), (std::array<int, 3>{1, 2, 3}));
}

TEST(MenuJokers, OverlappingCreditsEndAtTheSavedCountsCountingEachUnitOnce) {
  MenuFixture f;
  atlas::PlayerData& p = *atlas::PlayerData::instance;
  const auto before = p.JokerCounts();
  p.AddJoker({0, 1, 2}, {1, 0, 2});
  f.seconds(0.5f);
  EXPECT_TRUE(f.fields()["animating"]);
  p.AddJoker({0, 1, 2}, {20, 20, 20});  // a campaign code while the first credit still flies
  f.seconds(0.5f);
  p.AddJoker(0, 5);  // and a shop bundle
  f.seconds(16.0f);
  EXPECT_FALSE(f.fields()["animating"]);
  EXPECT_TRUE(f.fields()["free"]);
  const std::array<int, 3> saved{before[0] + 26, before[1] + 20, before[2] + 22};
  EXPECT_EQ(p.JokerCounts(), (std::array<int32_t, 3>{saved[0], saved[1], saved[2]}));
  EXPECT_EQ(shownCounts(f), saved);
  EXPECT_EQ(f.fields()["jokerNums"], saved);
}

TEST(MenuJokers, ACreditFliesItsUnitsIconsInTurnTheBigOneLast) {
  MenuFixture f;
  for (int i = 0; i < 3; ++i) f.triggers("Popups/Reward/Joker0Fly" + std::to_string(i));
  f.triggers("Popups/Reward/RewardBg");
  atlas::PlayerData::instance->AddJoker(0, 5);
  f.seconds(3.0f);
  EXPECT_EQ(f.triggers("Popups/Reward/RewardBg"), (std::vector<std::string>{"In", "Out"}));
  // Units 0 to 4 leave on icons 1, 1, 2, 1 and 0; icon 0 pops up first.
  EXPECT_EQ(f.triggers("Popups/Reward/Joker0Fly0"), (std::vector<std::string>{"Go", "Leave"}));
  EXPECT_EQ(f.triggers("Popups/Reward/Joker0Fly1"), (std::vector<std::string>{"Leave", "Leave", "Leave"}));
  EXPECT_EQ(f.triggers("Popups/Reward/Joker0Fly2"), (std::vector<std::string>{"Leave"}));
  EXPECT_TRUE(f.triggers("Popups/Reward/Joker1Fly0").empty());
  // Nothing credited: the backdrop still comes and goes.
  f.menu().CountJokers();
  f.seconds(0.3f);
  EXPECT_EQ(f.triggers("Popups/Reward/RewardBg"), (std::vector<std::string>{"In", "Out"}));
}

}  // namespace
