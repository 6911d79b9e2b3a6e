// The statistics panel: a row per country (played ones first) with its placement, medal and replay, the
// panel's toggle, a drag that is no tap, and the postcards that first places earn.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/progress/PlayerData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using menutest::Save;

// Rows hang from the top of the list: the first sits at y 0 and each one below it is a pitch
// further down, so a lower row has a more negative y.
float rowY(MenuFixture& f, int country) {
  return f.engine().find(MenuFixture::row(country))->rectTransform()->anchoredPosition.y;
}

TEST(MenuStats, PlayedCountriesComeFirstWithTheirResult) {
  Save s;
  // A placement of -1 counts as unplayed. Country 0 therefore falls behind the three played ones
  // to the fourth slot, and country 4, which has no entry here, comes right after it. Among the
  // played ones the place doesn't matter: country 3 came second, yet stays below country 2, which
  // came fifth.
  s.ints["Placement0"] = -1;
  s.ints["Placement1"] = 1;
  s.ints["Placement2"] = 5;
  s.ints["Placement3"] = 2;
  MenuFixture f(s);
  const atlas::DataManager& data = *atlas::DataManager::instance;
  const float pitch = f.fields()["scene"]["statSpacing"];
  EXPECT_EQ(rowY(f, 1), 0.0f);
  EXPECT_EQ(rowY(f, 2), -pitch);
  EXPECT_EQ(rowY(f, 3), -2 * pitch);
  EXPECT_EQ(rowY(f, 0), -3 * pitch) << "then the unplayed ones, in country order";
  EXPECT_EQ(rowY(f, 4), -4 * pitch);
  const auto n = data.countries.size();
  // The list is one pitch taller than its n rows.
  EXPECT_EQ(f.engine().find("Canvas/StatPanel/Body/ListArea/Stats")->rectTransform()->size().y, pitch * (n + 1));

  // Places 1 and 2 leave the place text empty and show the medal of that number, while place 5 has
  // no medal and is written out with the suffix. An unplayed country hides its name and offers no
  // replay.
  struct Row {
    int country;
    std::string name, place;
    // Also the number in the medal object's name. As 0 matches none of Medal1 to Medal3, all three
    // must then be hidden.
    int medal;  // 0: none
    bool replay;
  } rows[] = {{1, data.countries[1].name, "", 1, true},
              {2, data.countries[2].name, "5" + data.uiTexts[atlas::UiText::statsPlaceSuffix], 0, true},
              {3, data.countries[3].name, "", 2, true},
              {0, "?????", "?", 0, false}};
  for (const Row& r : rows) {
    const std::string row = MenuFixture::row(r.country);
    EXPECT_EQ(f.text(row + "/Head/Name"), r.name) << r.country;
    EXPECT_EQ(f.text(row + "/Result/Place"), r.place) << r.country;
    for (int m = 1; m <= 3; ++m)
      EXPECT_EQ(f.engine().find(row + "/Result/Medal" + std::to_string(m))->activeSelf(), m == r.medal) << r.country;
    EXPECT_EQ(f.engine().find(row + "/Replay")->activeSelf(), r.replay) << r.country;
  }
}

TEST(MenuStats, TheToggleRestsHalfASecondAndBlocksTheGlobe) {
  MenuFixture f;
  ASSERT_EQ(f.tap(MenuFixture::kStatButton)["ok"], true);
  EXPECT_TRUE(f.fields()["scene"]["statIn"]);
  EXPECT_EQ(f.tap(MenuFixture::kStatButton)["ok"], false) << "unresponsive for half a second";
  f.seconds(0.5f);
  ASSERT_EQ(f.tap(MenuFixture::kStatButton)["ok"], true);
  EXPECT_FALSE(f.fields()["scene"]["statIn"]);
  // Reading the triggers also clears them, so the next check sees just those sent after this one.
  EXPECT_EQ(f.triggers("Canvas/StatPanel"), (std::vector<std::string>{"Enter", "Leave"}));
  // The open and close actions keep their own state.
  f.menu().OpenStatPanel();
  // The panel is already open, so this second call must not send another "Enter".
  f.menu().OpenStatPanel();
  EXPECT_EQ(f.triggers("Canvas/StatPanel"), (std::vector<std::string>{"Enter"}));
}

TEST(MenuStats, AReplayStartsItsRowsRaceUnlessThePressWasADrag) {
  Save s;
  s.ints["Placement5"] = 3;
  MenuFixture f(s);
  f.menu().ToggleStatPanel();
  f.seconds(0.6f);
  const std::string replay = MenuFixture::row(5) + "/Replay";
  ASSERT_TRUE(f.shown(replay));
  // Pressed by hand, and pulled down past the list's top while pressed.
  const engine::Object* o = f.engine().find(replay);
  // Corners 0 and 2 lie opposite each other, so their mean is the button's middle. The canvas
  // scale turns it into the screen pixels that the pointer commands use.
  glm::vec2 corners[4];
  o->rectTransform()->worldCorners(corners);
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f * o->rectTransform()->canvas()->scaleFactor();
  const float list0 = f.engine().find("Canvas/StatPanel/Body/ListArea/Stats")->rectTransform()->anchoredPosition.y;
  f.ask({{"do", "pointer"}, {"x", centre.x}, {"y", centre.y}, {"phase", "down"}});
  // Six moves of 12 pixels end 72 below the press. The release repeats that position, so it adds
  // no movement of its own.
  for (int i = 1; i <= 6; ++i)
    f.ask({{"do", "pointer"}, {"x", centre.x}, {"y", centre.y - 12.0f * i}, {"phase", "move"}});
  EXPECT_TRUE(f.fields()["draggingStat"]);
  EXPECT_LT(f.engine().find("Canvas/StatPanel/Body/ListArea/Stats")->rectTransform()->anchoredPosition.y, list0)
      << "the press on the button drags the list";
  f.ask({{"do", "pointer"}, {"x", centre.x}, {"y", centre.y - 72.0f}, {"phase", "up"}});
  EXPECT_FALSE(f.fields()["draggingStat"]);
  // As long as the wait after the real tap below, so a race started by mistake would have changed
  // the scene by now.
  f.seconds(2.0f);
  EXPECT_EQ(f.sceneName(), "MainMenu") << "a drag is no tap";
  EXPECT_EQ(f.pref("life"), 3);

  EXPECT_NEAR(f.engine().find("Canvas/StatPanel/Body/ListArea/Stats")->rectTransform()->anchoredPosition.y, list0, 0.5f)
      << "the list is pulled back to its top";
  // The same button, tapped without a drag, picks the country and takes a life straight away; the
  // scene is checked after the wait.
  EXPECT_EQ(f.tap(replay)["ok"], true);
  EXPECT_EQ(atlas::DataManager::instance->country, 5);
  EXPECT_EQ(f.pref("life"), 2);
  f.seconds(2.0f);
  EXPECT_EQ(f.sceneName(), "GameScreen");
}

TEST(MenuStats, EveryFiveFirstPlacesShowAPostcardAtOnce) {
  Save s;
  for (int i = 0; i < 12; ++i) s.ints["Placement" + std::to_string(i)] = 1;
  MenuFixture f(s);
  // Slot and postcard carry the same number, counted from 0, so postcard k needs 5 * (k + 1) first
  // places.
  auto postcard = [&](int k) {
    return f.engine()
        .find("Canvas/StatPanel/Body/Header/Postcards/Slot" + std::to_string(k) + "/Postcard" + std::to_string(k))
        ->activeSelf();
  };
  f.menu().ToggleStatPanel();
  f.seconds(0.6f);
  EXPECT_TRUE(postcard(0));
  EXPECT_TRUE(postcard(1));
  EXPECT_FALSE(postcard(2)) << "12 first places earn two";
  // Three more first places during the visit: the count follows each saved race at once.
  for (int i = 20; i < 23; ++i) atlas::PlayerData::instance->SetPlacement(i, 1);
  EXPECT_EQ(atlas::PlayerData::instance->GetCompleted(), 15);
  f.seconds(0.6f);
  // The panel is open here, so this toggle closes it and the next one opens it again before the
  // third postcard is looked for.
  f.menu().ToggleStatPanel();
  f.seconds(0.6f);
  f.menu().ToggleStatPanel();
  f.seconds(0.6f);
  EXPECT_TRUE(postcard(2));
}

}  // namespace
