// The way out of the menu: into a race for the drawn country or a statistics row, spending a life, with
// an interstitial on the way; into the character screen; and only ever once.
#include <gtest/gtest.h>

#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using Kind = engine::AdService::Kind;

// Follows one hand-over in order: the country and the life change within the call, the ad shows
// after a delay, and the scene changes only once the ad has closed.
TEST(MenuHandOver, ARowsRaceSpendsALifeAndWaitsForTheInterstitial) {
  MenuFixture f;
  atlas::PlayerData::instance->SetLives(2);
  f.enter();
  f.frames(2);
  f.readyInterstitial();
  // Reading the triggers also clears them, so the later check sees only what GoToGame caused. With
  // two lives the icons 0 and 1 are lit, so icon 1 is the one that must go.
  f.triggers(MenuFixture::life(1));
  f.menu().GoToGame(4);
  EXPECT_EQ(atlas::DataManager::instance->country, 4);
  EXPECT_TRUE(f.shown("Popups/Block"));
  EXPECT_EQ(f.pref("life"), 1) << "the life is spent at once";
  f.frames(1);
  EXPECT_EQ(f.triggers(MenuFixture::life(1)), (std::vector<std::string>{"Leave"}));
  // The two waits bracket the delay: nothing at 0.7 seconds, one show by 0.9.
  f.seconds(0.7f);
  EXPECT_TRUE(f.ads().shows.empty());
  f.seconds(0.2f);
  ASSERT_EQ(f.ads().shows.size(), 1u) << "an interstitial 0.8 seconds later";
  EXPECT_TRUE(f.fields()["waitAd"]);
  f.seconds(5.0f);
  EXPECT_EQ(f.sceneName(), "MainMenu") << "the race waits for the ad";
  f.ads().close(Kind::Interstitial, "interstitial");
  f.frames(1);
  EXPECT_FALSE(f.fields()["waitAd"]);
  f.seconds(1.1f);
  f.frames(3);
  EXPECT_EQ(f.sceneName(), "GameScreen");
  // Still 1: neither the wait nor the ad's end charges a second life.
  EXPECT_EQ(f.pref("life"), 1);
}

TEST(MenuHandOver, AnAdThatFailsOrNeverEndsDoesNotKeepTheRaceAway) {
  // Each case needs its own menu, because the pass before has ended in the race.
  for (const bool fails : {true, false}) {
    MenuFixture f;
    f.readyInterstitial();
    f.menu().GoToGame(4);
    // Long enough to pass the 0.8 second delay, so the ad is already up when it fails or goes
    // silent.
    f.seconds(1.0f);
    ASSERT_EQ(f.ads().shows.size(), 1u);
    if (fails)
      f.ads().failDisplay(Kind::Interstitial, "interstitial");
    else
      f.seconds(60.0f);
    f.seconds(1.2f);
    f.frames(3);
    EXPECT_EQ(f.sceneName(), "GameScreen") << (fails ? "failed to show" : "never reported");
  }
}

TEST(MenuHandOver, WithNoLifeLeftARowPointsToTheAdLife) {
  MenuFixture f;
  atlas::PlayerData::instance->SetLives(0);
  f.enter();
  f.frames(2);
  // A marker other than the row's 4, so a refused call that still wrote the country would show.
  atlas::DataManager::instance->country = 7;
  f.menu().GoToGame(4);
  EXPECT_EQ(atlas::DataManager::instance->country, 7) << "the country stays";
  f.frames(1);
  EXPECT_EQ(f.triggers("Canvas/LifeBar/Hearts"), (std::vector<std::string>{"Go"}));
  f.seconds(1.1f);
  EXPECT_EQ(f.triggers(MenuFixture::kAdLife), (std::vector<std::string>{"Go"}));
  // The ticket's play button does nothing at all without a life.
  f.menu().GoToGame();
  f.seconds(3.0f);
  EXPECT_EQ(f.sceneName(), "MainMenu");
  EXPECT_EQ(f.pref("life"), 0);
  // The refused calls must not leave the menu marked as on its way out, or later taps would be
  // ignored.
  EXPECT_FALSE(f.fields()["leaving"]);
}

TEST(MenuHandOver, ADoubleTapOnPlayLoadsTheRaceOnce) {
  MenuFixture f;
  ASSERT_EQ(f.tap(MenuFixture::kSpinGreen)["ok"], true);
  f.seconds(2.5f);
  ASSERT_TRUE(f.shown(MenuFixture::kPlay));
  const int drawn = atlas::DataManager::instance->country;
  EXPECT_EQ(f.tap(MenuFixture::kPlay)["ok"], true);
  EXPECT_EQ(f.tap(MenuFixture::kPlay)["ok"], true);
  // Picks a row that differs from the drawn country (0 gives 1, anything else gives 0), so an
  // accepted replay would be seen in the country check below.
  f.menu().GoToGame(drawn == 0 ? 1 : 0);  // a row's replay during the hand-over starts nothing either
  f.menu().GoToSelect();
  EXPECT_EQ(f.pref("life"), 2) << "one life, once";
  EXPECT_EQ(atlas::DataManager::instance->country, drawn);
  // Nor can a spin change the country now.
  f.menu().Spin(1);
  EXPECT_FALSE(f.fields()["spinning"]);
  f.seconds(2.5f);
  EXPECT_EQ(f.sceneName(), "GameScreen");
  EXPECT_EQ(atlas::DataManager::instance->country, drawn);
}

TEST(MenuHandOver, TheCharacterButtonLeavesOnceWithTheMusicPlaying) {
  MenuFixture f;
  // Empties the audio log, so that the loop at the end judges only calls made from the tap on, the
  // scene change included.
  f.engine().audio().drainCalls();
  ASSERT_EQ(f.tap("Canvas/Buttons/Characters")["ok"], true);
  f.menu().GoToSelect();
  f.seconds(1.1f);
  f.frames(3);
  EXPECT_EQ(f.sceneName(), "CharSelection");
  for (const auto& call : f.engine().audio().drainCalls())
    EXPECT_FALSE(call.op == "stop" && call.source.find("Sound33") != std::string::npos) << "the menu music goes on";
}

}  // namespace
