// The ways into the main menu: a first visit with the spin tutorial, a visit with the tutorial done and
// an interstitial ready or not, the return from a race, and the unlimited mode.
#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using menutest::Save;
using Kind = engine::AdService::Kind;

// A save without the two tutorial keys, as if neither had been seen.
Save firstVisit() {
  Save s;
  s.ints.erase("SpinTutorial");
  s.ints.erase("ReturninTutorial");
  return s;
}

TEST(MenuEntry, AFirstVisitRunsTheSpinTutorialAndNeverAnInterstitial) {
  MenuFixture f(firstVisit());
  // An ad is ready on purpose: if none is shown, it is the menu that held it back and not the
  // network that had none.
  f.readyInterstitial();
  f.enter();
  f.seconds(1.0f);
  EXPECT_TRUE(f.ads().shows.empty()) << "no interstitial while the spin tutorial is pending";
  EXPECT_TRUE(f.shown(MenuFixture::kTutorialText));
  EXPECT_EQ(f.text(MenuFixture::kTutorialText), atlas::DataManager::instance->uiTexts[atlas::UiText::tutorialSpin]);
  EXPECT_FALSE(f.fields()["free"]);
  // The fallback of pref is -999, so a 0 here is a stored value and not a missing key.
  EXPECT_EQ(f.pref("SpinTutorial"), 0);

  ASSERT_EQ(f.tap(MenuFixture::kSpinGreen)["ok"], true);
  f.frames(2);
  EXPECT_EQ(f.pref("SpinTutorial"), 1) << "the first spin ends the spin tutorial";
  f.seconds(1.0f);
  EXPECT_FALSE(f.shown(MenuFixture::kTutorialText));
  EXPECT_FALSE(f.fields()["free"]) << "the rest of the visit stays busy";

  // The next visit that does not follow a race shows the interstitial instead.
  f.seconds(2.0f);
  // Entered with placement 0, which is not a return from a race. The ad made ready at the start
  // has not been used and can be shown now.
  f.enter();
  f.frames(2);
  ASSERT_EQ(f.ads().shows.size(), 1u);
  EXPECT_FALSE(f.shown(MenuFixture::kTutorialText));
}

// An entry interstitial holds the menu until it ends, however it ends; a due daily panel waits for it.
struct EntryAd {
  const char* name;
  bool ready;
  // Has no effect when no ad is ready, because that case returns before the ad could end.
  int end;  // 0 closed, 1 failed to show, 2 never reports (the time limit)
};

// GoogleTest finds this function by its name and prints the case's name on a failure instead of
// its raw bytes.
void PrintTo(const EntryAd& c, std::ostream* os) { *os << c.name; }

class EntryInterstitial : public ::testing::TestWithParam<EntryAd> {};

TEST_P(EntryInterstitial, HoldsTheMenuUntilItEnds) {
  const EntryAd& c = GetParam();
  MenuFixture f;
  if (c.ready) f.readyInterstitial();
  f.shiftMinutes(25 * 60);  // the daily reward is due
  f.enter();
  f.frames(2);
  // Without an ad nothing holds the menu, so the panel has to come within the two frames already
  // run.
  if (!c.ready) {
    EXPECT_TRUE(f.ads().shows.empty());
    EXPECT_EQ(f.triggers(MenuFixture::kDailyPanel), (std::vector<std::string>{"In"})) << "no ad: the panel at once";
    return;
  }
  ASSERT_EQ(f.ads().shows.size(), 1u);
  f.seconds(2.0f);
  EXPECT_FALSE(f.fields()["free"]);
  EXPECT_TRUE(f.triggers(MenuFixture::kDailyPanel).empty()) << "the daily panel waits for the interstitial";
  if (c.end == 0) f.ads().close(Kind::Interstitial, "interstitial");
  if (c.end == 1) f.ads().failDisplay(Kind::Interstitial, "interstitial");
  // No event is sent at all; a minute is long enough for the menu's own limit to run out.
  if (c.end == 2) f.seconds(60.0f);
  f.frames(2);
  EXPECT_EQ(f.triggers(MenuFixture::kDailyPanel), (std::vector<std::string>{"In"}));
  // A late close of the same ad reaches nothing.
  f.ads().close(Kind::Interstitial, "interstitial");
  f.frames(1);
  // A count of 1 shows that the ad's hold was released once: a leftover hold would make it 2, and
  // a second release by the late close would make it 0.
  EXPECT_EQ(f.fields()["holds"], 1) << "only the daily panel holds the menu now";
}

// The last argument takes the test's suffix from the case's name, which may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, EntryInterstitial,
                         ::testing::Values(EntryAd{"NotReady", false, 0}, EntryAd{"Closed", true, 0},
                                           EntryAd{"FailedToShow", true, 1}, EntryAd{"NeverReports", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuEntry, BackFromAFirstPlaceTheTrophyComesThenALifeThenTheFollowUp) {
  MenuFixture f;
  // Two lives leave room for the one that a first place gives back.
  atlas::PlayerData::instance->SetLives(2);
  f.readyInterstitial();
  f.enter(1);
  EXPECT_FALSE(atlas::DataManager::instance->returning) << "the result is taken at once";
  EXPECT_TRUE(f.ads().shows.empty()) << "no interstitial at entry after a race";
  // The steps add up from the entry: the trophy appears between 0.9 and 1.1 seconds, has left by
  // 3.1, the life is added by 4.1 and the ad has been shown by 7.1.
  f.seconds(0.9f);
  EXPECT_FALSE(f.shown("Trophy1"));
  f.seconds(0.2f);
  EXPECT_TRUE(f.shown("Trophy1"));
  // Takes "In" off the list, so that the next look finds only "Out".
  EXPECT_EQ(f.triggers("Trophy1"), (std::vector<std::string>{"In"}));
  f.seconds(2.0f);
  EXPECT_EQ(f.triggers("Trophy1"), (std::vector<std::string>{"Out"}));
  EXPECT_EQ(f.pref("life"), 2);
  f.seconds(1.0f);
  EXPECT_EQ(f.pref("life"), 3) << "a first place gives a life back";
  EXPECT_TRUE(f.fields()["animating"]);
  EXPECT_TRUE(f.ads().shows.empty()) << "the follow-up waits for the life to fly in";
  f.seconds(3.0f);
  EXPECT_EQ(f.ads().shows.size(), 1u) << "tutorial and review done: an interstitial";
  // Slots count from 0, so this is the third heart.
  EXPECT_TRUE(f.shown(MenuFixture::life(2)));
}

TEST(MenuEntry, BackFromOtherPlacesNoLifeAndATrophyOnlyForSecond) {
  struct Case {
    int place, lives;
    bool trophy;
  };
  // A first place with three lives still shows its trophy but adds no life, because the bar is
  // already full. Fifth place brings neither.
  for (const Case c : {Case{2, 2, true}, Case{5, 2, false}, Case{1, 3, true}}) {
    MenuFixture f;
    atlas::PlayerData::instance->SetLives(c.lives);
    f.enter(c.place);
    f.seconds(1.1f);
    EXPECT_EQ(f.shown("Trophy" + std::to_string(c.place)), c.trophy) << "place " << c.place;
    f.seconds(4.0f);
    EXPECT_EQ(f.pref("life"), c.lives) << "place " << c.place;
    EXPECT_TRUE(f.fields()["free"]) << "place " << c.place;
  }
}

TEST(MenuEntry, TheStoreReviewIsAskedForOnceAndNeverHoldsThingsUp) {
  struct Case {
    bool available;  // the store hands out review info
    bool shows;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    Save s;
    // Without the key the player has not been asked for a review yet.
    s.ints.erase("RateStatus");
    MenuFixture f(s);
    f.engine().settings().setBool("menu.reviewAvailable", c.available);
    f.readyInterstitial();
    // Fifth place has no trophy, so the follow-up comes within half a second.
    f.enter(5);
    f.seconds(0.5f);
    EXPECT_EQ(f.pref("RateStatus"), 1) << "asked for at once, whatever the store does";
    EXPECT_TRUE(f.ads().shows.empty()) << "no interstitial on the return that asks for the review";
    EXPECT_EQ(f.shown("ReviewCanvas/ReviewDialog/Card"), c.shows);
    if (c.shows) {
      EXPECT_FALSE(f.fields()["free"]) << "the dialog is a popup: nothing opens over it";
      ASSERT_EQ(f.tap("ReviewCanvas/ReviewDialog/Card/NotNow")["ok"], true);
      f.seconds(0.5f);
      EXPECT_FALSE(f.shown("ReviewCanvas/ReviewDialog/Card"));
    }
    EXPECT_TRUE(f.fields()["free"]);
    // The next return shows the interstitial instead.
    f.enter(5);
    f.seconds(0.5f);
    EXPECT_EQ(f.ads().shows.size(), 1u);
    EXPECT_FALSE(f.shown("ReviewCanvas/ReviewDialog/Card"));
  }
}

TEST(MenuEntry, AnAdClosingAfterTheMenuHasGoneReachesNothing) {
  MenuFixture f;
  f.readyInterstitial();
  f.enter();
  f.frames(2);
  ASSERT_EQ(f.ads().shows.size(), 1u);
  // A reference to the fake's own list of close handlers, so that its size can be read again once
  // the menu has gone.
  auto& hidden = f.ads().interstitial.hidden;
  const size_t withMenu = hidden.size();
  f.menu().GoToSelect();
  // Leaves time for the transition; the new scene has to be active before the ad is closed.
  f.seconds(1.2f);
  f.frames(3);
  ASSERT_EQ(f.sceneName(), "CharSelection");
  EXPECT_EQ(atlas::MainMenuManager::instance, nullptr);
  f.ads().close(Kind::Interstitial, "interstitial");  // the menu's handler went with it
  EXPECT_EQ(hidden.size(), withMenu - 1);
}

TEST(MenuEntry, UnlimitedModeHidesTheBarsAndRacesForFree) {
  Save s;
  s.pro = true;
  MenuFixture f(s);
  f.readyInterstitial();
  f.enter();
  f.frames(2);
  EXPECT_FALSE(f.shown("Canvas/TopBar"));
  EXPECT_FALSE(f.shown("Canvas/LifeBar"));
  EXPECT_EQ(f.ads().shows.size(), 1u) << "the entry interstitial is still asked for";
  // The entry ad is closed first because it holds the menu until it ends.
  f.ads().close(Kind::Interstitial, "interstitial");
  // A second ad is made ready, so that the unchanged count at the end means the menu asked for
  // none.
  f.readyInterstitial();
  f.frames(2);
  f.menu().GoToGame(4);
  f.seconds(2.5f);
  EXPECT_EQ(f.sceneName(), "GameScreen");
  EXPECT_EQ(f.pref("life"), 3) << "no life is spent";
  EXPECT_EQ(f.ads().shows.size(), 1u) << "and no interstitial is shown on the way";
}

TEST(MenuEntry, TheNameTagAndTheTicketShowTheSavedNameOrAnonymous) {
  struct Case {
    std::string saved;
    int language;
    std::string shown;
  };
  // Blank is white space of any kind, the no-break space too; a name with spaces round it stays as saved.
  for (const Case& c : {Case{"Ada", 0, "Ada"}, Case{"", 0, "Anonymous"}, Case{"   ", 1, "Anonim"},
                        Case{"\t\xC2\xA0", 0, "Anonymous"}, Case{" Can ", 1, " Can "}}) {
    Save s;
    s.texts["Name"] = c.saved;
    s.ints["LocalLanguage"] = c.language;
    // The labels are read on the first visit, because the name and the language are in the save
    // before the game starts.
    MenuFixture f(s);
    EXPECT_EQ(f.text("Canvas/NameTag/PlayerName"), c.shown) << '"' << c.saved << '"';
    EXPECT_EQ(f.text("Canvas/Ticket/Pilot"), c.shown) << '"' << c.saved << '"';
  }
}

}  // namespace
