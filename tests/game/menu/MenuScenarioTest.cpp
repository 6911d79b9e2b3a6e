// The whole loop, the way a player goes through it: menu, spin, ticket, race, back to the menu, and
// round again, through the automation protocol alone.
#include <gtest/gtest.h>

#include "tests/game/menu/MenuFixture.h"

namespace {

using menutest::MenuFixture;
using nlohmann::json;

// Runs until the scene is `name`, at most `limit` seconds; true if it got there.
bool until(MenuFixture& f, const std::string& name, float limit) {
  for (float t = 0; t < limit; t += 0.25f) {
    if (f.ask({{"do", "state"}})["scene"] == name) return true;
    f.ask({{"do", "wait"}, {"seconds", 0.25}});
  }
  return false;
}

// Flies a race answering every question right, each as soon as it is live.
void flyAllRight(MenuFixture& f) {
  int questions = 0;
  while (f.ask({{"do", "wait"}, {"seconds", 60}, {"until", {{"live", true}}}})["met"] == true) {
    const json gm = f.ask({{"do", "inspect"}, {"component", "GameManager"}})["fields"];
    const int right = gm["comps"]["currentQuestion"]["questionValues"]["correctAnswer"];
    ASSERT_EQ(f.tap("Canvas/Question/AnswerArea/AnswerSpace/Answer" + std::to_string(right))["ok"], true);
    ++questions;
    f.ask({{"do", "wait"}, {"seconds", 15}, {"until", {{"live", false}}}});
  }
  EXPECT_GE(questions, 5);
}

TEST(MenuScenario, MenuRaceMenuTwice) {
  menutest::Save save;
  save.ints.erase("ReturninTutorial");
  save.ints.erase("RateStatus");
  MenuFixture f(save);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(f.ask({{"do", "wait"},
                     {"seconds", 1},
                     {"until", {{"path", MenuFixture::kSpinGreen}, {"interactable", true}}}})["ok"],
              true);
    ASSERT_EQ(f.tap(round == 0 ? MenuFixture::kSpinGreen : MenuFixture::kSpinRed)["ok"], true);
    ASSERT_EQ(
        f.ask({{"do", "wait"}, {"seconds", 3}, {"until", {{"path", MenuFixture::kPlay}, {"active", true}}}})["met"],
        true);
    const std::string country = f.ask({{"do", "find"}, {"path", "Canvas/Ticket/Name"}})["text"];
    ASSERT_EQ(f.ask({{"do", "wait"}, {"seconds", 1}})["ok"], true);
    ASSERT_EQ(f.tap(MenuFixture::kPlay)["ok"], true);
    ASSERT_TRUE(until(f, "GameScreen", 5.0f));
    EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/CountryBanner/CountryName"}})["text"], country);
    EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["life"], 2) << "the race cost a life";
    flyAllRight(f);
    ASSERT_TRUE(until(f, "MainMenu", 60.0f));
    // Back: the trophy, the life back, then the tutorial (first return) or the store review (second).
    ASSERT_EQ(f.ask({{"do", "wait"}, {"seconds", 8}})["ok"], true);
    const json prefs = f.ask({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["life"], 3);
    if (round == 0) {
      EXPECT_TRUE(f.ask({{"do", "find"}, {"path", MenuFixture::kTutorialText}})["active"]);
      for (int tap = 0; tap < 4; ++tap) {
        f.ask({{"do", "pointer"}, {"x", 540}, {"y", 960}, {"phase", "down"}});
        f.ask({{"do", "pointer"}, {"x", 540}, {"y", 960}, {"phase", "up"}});
        f.ask({{"do", "wait"}, {"seconds", 0.6}});
      }
      EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["ReturninTutorial"], 1);
    } else {
      EXPECT_EQ(prefs["RateStatus"], 1);
      ASSERT_EQ(f.tap("ReviewCanvas/ReviewDialog/Card/Star4")["ok"], true);
      ASSERT_EQ(f.tap("ReviewCanvas/ReviewDialog/Card/RateNow")["ok"], true);
      f.ask({{"do", "wait"}, {"seconds", 1.5}});
      EXPECT_EQ(f.ask({{"do", "inspect"}, {"component", "ReviewDialog"}})["fields"]["answers"], json::array({4}));
    }
    EXPECT_TRUE(f.ask({{"do", "inspect"}, {"component", "MainMenuManager"}})["fields"]["free"]);
    // The statistics list has the country with its medal.
    const json state = f.ask({{"do", "state"}});
    bool listed = false;
    for (const json& o : state["objects"])
      if (o.contains("text") && o["text"] == country &&
          o["path"].get<std::string>().find("/Head/Name") != std::string::npos)
        listed = true;
    EXPECT_TRUE(listed) << country;
  }
}

}  // namespace
