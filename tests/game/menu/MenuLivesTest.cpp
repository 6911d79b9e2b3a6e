// Lives at the menu's entry (regeneration by the clock), the icons, and the life for a rewarded ad:
// one watched ad, exactly one life, and an ad closed early gives nothing and ends its request.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using Kind = engine::AdService::Kind;

// The life timer's end, as stored: minutes from the frozen clock's start.
void storeLifeTimerEnd(MenuFixture& f, int minutesFromStart) {
  const engine::DateTime end =
      engine::DateTime::fromCivil({2030, 6, 1, 12, 0, 0}) + engine::TimeSpan::fromSeconds(minutesFromStart * 60.0);
  const auto c = end.civil();
  engine::Prefs& p = f.engine().prefs();
  p.setInt("LifeTimeyear", c.year);
  p.setInt("LifeTimemonth", c.month);
  p.setInt("LifeTimeday", c.day);
  p.setInt("LifeTimehour", c.hour);
  p.setInt("LifeTimeminute", c.minute);
  p.setInt("LifeTimesecond", c.second);
}

TEST(MenuLives, RegenerateByWholePeriodsAtEntryUpToTheCap) {
  // With a 30-minute period: lives at entry, the timer's end in minutes from now, lives after entry, and
  // the timer's end afterwards (minutes from now; 30 when it starts over).
  struct Case {
    int lives, endsIn, after, newEnd;
  } cases[] = {{3, 10, 3, 30}, {2, 10, 2, 10}, {1, -10, 2, 30}, {0, -70, 3, 30}, {2, -95, 3, 30}, {0, -5, 1, 30}};
  for (const Case& c : cases) {
    MenuFixture f;
    atlas::PlayerData::instance->SetLives(c.lives);
    storeLifeTimerEnd(f, c.endsIn);
    f.enter();
    f.frames(1);
    EXPECT_EQ(f.pref("life"), c.after) << c.lives << " lives, ends in " << c.endsIn;
    EXPECT_EQ(f.fields()["life"], c.after);
    EXPECT_EQ(f.pref("LifeTimeminute"), (c.newEnd) % 60) << c.lives << " lives, ends in " << c.endsIn;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.shown(MenuFixture::life(i)), i < c.after) << "icon " << i;
  }
}

TEST(MenuLives, FullLivesMakeTheLifeButtonsUnresponsiveAndMarked) {
  // The ad life and the shop's product that gives lives alone; the bundle with jokers stays for sale.
  const std::string refill = "Popups/Shop/Card/lives_refill/Buy";
  MenuFixture f;
  EXPECT_TRUE(f.shown("Canvas/LifeBar/AdLife/Full"));
  EXPECT_EQ(f.tap(MenuFixture::kAdLife)["ok"], false) << "not interactable";
  ASSERT_EQ(f.tap("Canvas/Buttons/ShopButton")["ok"], true);
  EXPECT_TRUE(f.shown(refill + "/Full"));
  EXPECT_EQ(f.tap(refill)["ok"], false) << "not interactable";
  EXPECT_EQ(f.engine().find("Popups/Shop/Card/world_tour/Buy/Full"), nullptr);
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Popups/Shop/Card/world_tour/Buy"}})["interactable"], true);
  atlas::PlayerData::instance->SetLives(2);
  f.enter();
  f.seconds(0.5f);
  EXPECT_FALSE(f.shown("Canvas/LifeBar/AdLife/Full"));
  ASSERT_EQ(f.tap("Canvas/Buttons/ShopButton")["ok"], true);
  EXPECT_FALSE(f.shown(refill + "/Full"));
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", refill}})["interactable"], true);
}

TEST(MenuLives, AWatchedAdGivesOneLifeAndAnAdClosedEarlyGivesNothing) {
  MenuFixture f;
  atlas::PlayerData::instance->SetLives(0);
  f.enter();
  f.seconds(0.5f);

  // Closed before its reward: nothing, and the request is over.
  f.readyRewarded(1);
  ASSERT_EQ(f.tap(MenuFixture::kAdLife)["ok"], true);
  ASSERT_EQ(f.ads().shows.size(), 1u);
  f.ads().close(Kind::Rewarded, MenuFixture::rewardedUnit(1));
  f.frames(2);
  EXPECT_EQ(f.pref("life"), 0);
  EXPECT_TRUE(f.fields()["free"]);
  // A reward for some later ad (here: a stray one of the spin's unit) pays no life now.
  f.ads().watch(MenuFixture::rewardedUnit(0));
  f.frames(2);
  EXPECT_EQ(f.pref("life"), 0);

  // Watched to the end: one life, flown into its icon, and the button goes for the visit.
  f.readyRewarded(1);
  ASSERT_EQ(f.tap(MenuFixture::kAdLife)["ok"], true);
  f.ads().watch(MenuFixture::rewardedUnit(1));
  f.ads().watch(MenuFixture::rewardedUnit(1));  // a network that reports twice pays once
  f.frames(2);
  EXPECT_EQ(f.pref("life"), 1);
  EXPECT_FALSE(f.shown(MenuFixture::kAdLife));
  f.seconds(2.5f);
  EXPECT_TRUE(f.shown(MenuFixture::life(0)));
  EXPECT_EQ(f.fields()["life"], 1);
  EXPECT_TRUE(f.fields()["free"]);
}

TEST(MenuLives, AnAdLifeAndAFirstPlacesLifeBothCountFromTheSavedLives) {
  // The ad watched before the refund, or one whose reward comes while the refund's life still flies
  // (the counters lag behind the save then).
  for (const auto& [tapAt, watchAt] : {std::pair{0.5f, 0.5f}, std::pair{3.5f, 4.5f}}) {
    MenuFixture f;
    atlas::PlayerData::instance->SetLives(1);
    f.enter(1);  // a first place: a life comes back 4 seconds in
    f.seconds(tapAt);
    f.readyRewarded(1);
    ASSERT_EQ(f.tap(MenuFixture::kAdLife)["ok"], true) << watchAt;
    f.seconds(watchAt - tapAt);
    f.ads().watch(MenuFixture::rewardedUnit(1));
    f.seconds(5.0f);
    EXPECT_EQ(f.pref("life"), 3) << "watched at " << watchAt;
    f.seconds(4.0f);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(f.shown(MenuFixture::life(i))) << "icon " << i << ", watched at " << watchAt;
  }
}

}  // namespace
