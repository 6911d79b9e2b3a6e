// The shop and the campaign-code panel in the menu's top row: an open panel holds the menu like its
// other popups, opens over none of them, and a credit made while it is open (a purchase, a code's
// answer) is counted into the counters once it has closed, each unit once.
#include <gtest/gtest.h>

#include "game/progress/PlayerData.h"
#include "game/services/IAPUtility.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;

std::array<int, 3> shownCounts(MenuFixture& f) {
  std::array<int, 3> n{};
  for (int id = 0; id < 3; ++id) n[static_cast<size_t>(id)] = std::stoi(f.text(MenuFixture::jokerCount(id)));
  return n;
}

struct Panel {
  const char* opener;
  const char* panel;
  const char* close;
};
const Panel kPanels[] = {
    {"Canvas/Buttons/ShopButton", "Popups/Shop", "Popups/Shop/Card/Close"},
    {"Canvas/Buttons/CodeButton", "Popups/CodeInput", "Popups/CodeInput/Card/Close"},
};

TEST(MenuServices, AnOpenPanelHoldsTheMenuAndACreditMadeMeanwhileIsCountedOnceItCloses) {
  for (const Panel& p : kPanels) {
    SCOPED_TRACE(p.panel);
    MenuFixture f;
    atlas::PlayerData& player = *atlas::PlayerData::instance;
    ASSERT_EQ(f.tap(p.opener)["ok"], true);
    EXPECT_TRUE(f.shown(p.panel));
    EXPECT_FALSE(f.fields()["free"]);
    EXPECT_EQ(f.fields()["servicePanels"], 1);
    player.AddJoker({0, 1, 2}, {20, 20, 20});  // a code's answer, say
    player.AddJoker(2, 5);                     // and a second credit before the panel has closed
    f.seconds(3.0f);
    EXPECT_FALSE(f.fields()["animating"]) << "no icons fly into counters under the panel";
    EXPECT_EQ(shownCounts(f), (std::array<int, 3>{2, 2, 2}));

    ASSERT_EQ(f.tap(p.close)["ok"], true);
    EXPECT_FALSE(f.shown(p.panel));
    EXPECT_TRUE(f.fields()["animating"]) << "the reward comes as soon as the panel has gone";
    f.seconds(15.0f);
    EXPECT_TRUE(f.fields()["free"]);
    EXPECT_EQ(f.fields()["servicePanels"], 0);
    EXPECT_EQ(shownCounts(f), (std::array<int, 3>{22, 22, 27}));
    EXPECT_EQ(f.fields()["jokerNums"], (std::array<int, 3>{22, 22, 27}));
  }
}

TEST(MenuServices, APanelOpensOverNoOtherPopupAndTheMenusOwnWaitWhileItIsOpen) {
  {
    // While the daily panel is up, or a race is being entered, the panels stay shut.
    MenuFixture f;
    f.shiftMinutes(25 * 60);
    f.enter();
    f.seconds(1.0f);
    ASSERT_TRUE(f.shown(MenuFixture::kDailyPanel));
    EXPECT_FALSE(f.menu().OpenServicePanel());
    ASSERT_EQ(f.tap(MenuFixture::kClaim)["ok"], true);
    f.seconds(4.0f);
    ASSERT_TRUE(f.fields()["free"]);
    ASSERT_EQ(f.tap(MenuFixture::kSpinGreen)["ok"], true);
    ASSERT_EQ(
        f.ask({{"do", "wait"}, {"seconds", 3}, {"until", {{"path", MenuFixture::kPlay}, {"active", true}}}})["met"],
        true);
    f.seconds(1.0f);
    ASSERT_EQ(f.tap(MenuFixture::kPlay)["ok"], true);
    EXPECT_EQ(f.tap("Canvas/Buttons/ShopButton")["ok"], true) << "the button takes the tap";
    f.frames(1);
    EXPECT_FALSE(f.shown("Popups/Shop")) << "but the hand-over has begun";
  }
  {
    // A free joker that falls due while the shop is open comes once it has closed.
    MenuFixture f;
    atlas::PlayerData& player = *atlas::PlayerData::instance;
    player.SetJoker(1, 0);
    f.enter();
    f.seconds(0.5f);
    ASSERT_EQ(f.tap("Canvas/Buttons/ShopButton")["ok"], true);
    f.shiftMinutes(6 * 60 + 1);
    f.seconds(3.0f);
    EXPECT_EQ(player.JokerCounts()[1], 0) << "the shop holds the menu";
    ASSERT_EQ(f.tap("Popups/Shop/Card/Close")["ok"], true);
    f.seconds(0.5f);
    EXPECT_EQ(player.JokerCounts()[1], 1);
    f.seconds(3.0f);
    EXPECT_EQ(shownCounts(f)[1], 1);
    EXPECT_TRUE(f.fields()["free"]);
  }
}

TEST(MenuServices, ACreditThatComesWhileTheDailyPanelIsUpFliesWithTheClaim) {
  MenuFixture f;
  atlas::PlayerData& player = *atlas::PlayerData::instance;
  f.shiftMinutes(25 * 60);
  f.enter();
  f.seconds(1.0f);
  ASSERT_TRUE(f.shown(MenuFixture::kDailyPanel));
  player.AddJoker({0, 1, 2}, {20, 20, 20});  // a code's answer that arrives late
  f.seconds(2.0f);
  EXPECT_FALSE(f.fields()["animating"]);
  ASSERT_EQ(f.tap(MenuFixture::kClaim)["ok"], true);  // day 1: one time joker
  f.seconds(0.5f);
  EXPECT_TRUE(f.fields()["animating"]);
  f.seconds(12.0f);
  EXPECT_TRUE(f.fields()["free"]);
  EXPECT_EQ(shownCounts(f), (std::array<int, 3>{22, 22, 23}));
  EXPECT_EQ(f.fields()["jokerNums"], (std::array<int, 3>{22, 22, 23}));
}

}  // namespace
