// The daily reward: offered once a period when the menu is free, claimed once, a seven-day streak that
// starts over after the seventh day and lapses when a day is missed.
#include <gtest/gtest.h>

#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using menutest::Save;

// Days count from 1 here while the saved streak counts from 0, so a streak of 3 has day 4 as
// today.
std::string day(int d, const char* part) {
  return std::string(MenuFixture::kDailyPanel) + "/Card/Day" + std::to_string(d) + "/" + part;
}

TEST(MenuDaily, EachStreakDayPaysItsRewardAndMovesTheStreakOn) {
  struct Case {
    int streak;
    std::array<int32_t, 3> reward;
    int next;
  } cases[] = {{0, {0, 0, 1}, 1}, {1, {0, 1, 0}, 2}, {2, {1, 0, 0}, 3}, {3, {1, 1, 1}, 4}, {6, {4, 4, 4}, 0}};
  // The streak is the number of days claimed so far. At 6 the seventh day is paid and the streak
  // goes back to 0.
  for (const Case& c : cases) {
    Save s;
    s.ints["daily"] = c.streak;
    MenuFixture f(s);
    // 25 hours pass the one-day wait but not the two days after which the streak lapses.
    f.shiftMinutes(25 * 60);
    f.enter();
    f.frames(1);
    EXPECT_EQ(f.triggers(MenuFixture::kDailyPanel), (std::vector<std::string>{"In"})) << "streak " << c.streak;
    f.seconds(0.6f);
    EXPECT_TRUE(f.shown(day(c.streak + 1, "Today")));
    // A tick marks a day already claimed: streak 3 ticks days 1 to 3 and leaves day 4 as today.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.shown(day(i + 1, "Tick")), i < c.streak) << "tick " << i;
    const auto before = atlas::PlayerData::instance->JokerCounts();
    ASSERT_EQ(f.tap(MenuFixture::kClaim)["ok"], true);
    f.menu().GiveDaily();  // a second tap while the panel slides out
    const auto after = atlas::PlayerData::instance->JokerCounts();
    for (size_t id = 0; id < 3; ++id) EXPECT_EQ(after[id] - before[id], c.reward[id]) << "streak " << c.streak;
    EXPECT_EQ(f.pref("daily"), c.next);
    // The clock starts at noon on 1 June, so 25 hours later the claim falls on 2 June at 13:00.
    // One day on is the 3rd, two days on the 4th.
    EXPECT_EQ(f.pref("DailyTimeday"), 3) << "the next reward one day from the claim";
    EXPECT_EQ(f.pref("DailyCancelTimeday"), 4) << "and the streak kept for two";
  }
}

TEST(MenuDaily, AMissedDayStartsTheStreakOverWithDayOneDue) {
  Save s;
  s.ints["daily"] = 4;
  MenuFixture f(s);
  f.shiftMinutes(49 * 60);  // past the two days the streak is kept for
  f.enter();
  f.frames(1);
  EXPECT_EQ(f.pref("daily"), 0);
  EXPECT_EQ(f.triggers(MenuFixture::kDailyPanel), (std::vector<std::string>{"In"}));
  f.seconds(0.6f);
  EXPECT_TRUE(f.shown(day(1, "Today")));
}

TEST(MenuDaily, NotDueTheDaysAreMarkedButNoPanelComes) {
  Save s;
  s.ints["daily"] = 3;
  MenuFixture f(s);
  // The clock has not moved since the first visit, so no reward is due yet.
  f.enter();
  f.seconds(2.0f);
  EXPECT_TRUE(f.triggers(MenuFixture::kDailyPanel).empty());
  EXPECT_TRUE(f.shown("Canvas/SpinGreen"));
  f.menu().GiveDaily();
  EXPECT_EQ(f.pref("daily"), 3) << "a claim that was never offered gives nothing";
  // The marks are set while the panel is away, for when it comes.
  const engine::Object* today = f.engine().find(day(4, "Today"));
  ASSERT_NE(today, nullptr);
  EXPECT_TRUE(today->activeSelf());
  // Looks at each tick's own state, since the panel above it may be switched off.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.engine().find(day(i + 1, "Tick"))->activeSelf(), i < 3) << "tick " << i;
}

TEST(MenuDaily, AfterARaceThePanelWaitsForTheTrophyAndTheTutorial) {
  Save s;
  // Without this key the return tutorial is still to come.
  s.ints.erase("ReturninTutorial");
  MenuFixture f(s);
  f.shiftMinutes(25 * 60);
  f.enter(2);
  f.seconds(3.5f);
  EXPECT_TRUE(f.triggers(MenuFixture::kDailyPanel).empty()) << "the trophy holds the menu";
  f.seconds(1.0f);
  EXPECT_TRUE(f.triggers(MenuFixture::kDailyPanel).empty()) << "the return tutorial holds it";
  // Four taps, each given 0.6 seconds to take effect, lead through the tutorial to its end.
  for (int tap = 0; tap < 4; ++tap) {
    f.ask({{"do", "pointer"}, {"x", 540}, {"y", 960}, {"phase", "down"}});
    f.ask({{"do", "pointer"}, {"x", 540}, {"y", 960}, {"phase", "up"}});
    f.seconds(0.6f);
  }
  EXPECT_EQ(f.pref("ReturninTutorial"), 1);
  // Reading the triggers also empties them, so this "In" was fired after the looks above.
  EXPECT_EQ(f.triggers(MenuFixture::kDailyPanel), (std::vector<std::string>{"In"}));
}

}  // namespace
