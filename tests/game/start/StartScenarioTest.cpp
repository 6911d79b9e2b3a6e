// A new player from the very first launch to the end of the first race, through the automation protocol
// only: Turkish chosen, a character chosen and named with Turkish letters, the name on the race's plate
// and on the podium.
#include <gtest/gtest.h>

#include "tests/game/start/StartFixture.h"

using nlohmann::json;
using starttest::StartFixture;

namespace {

bool ok(const json& answer) { return answer.value("ok", false); }

json until(StartFixture& f, float seconds, const std::string& path, const char* key, const json& value) {
  return f.ask({{"do", "wait"}, {"seconds", seconds}, {"until", {{"path", path}, {key, value}}}});
}

}  // namespace

TEST(StartScenario, ANewPlayerFromTheFirstLaunchToTheFirstRace) {
  const std::string name = "Ayşe ğüşıöçİ";
  StartFixture f;
  ASSERT_EQ(f.scene(), "StartMenu");
  ASSERT_TRUE(ok(f.tap("Canvas/LangToggle")));
  ASSERT_TRUE(until(f, 1, "Canvas/LangMenu/LangTR", "interactable", true)["met"]);
  ASSERT_TRUE(ok(f.tap("Canvas/LangMenu/LangTR")));
  ASSERT_TRUE(ok(f.tap("Canvas/LangToggle")));
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/Start/Label"}})["text"], "Başla");
  ASSERT_TRUE(ok(f.tap("Canvas/Start")));

  ASSERT_TRUE(until(f, 3, "CharSelection", "active", true)["met"]);
  f.seconds(0.5f);
  ASSERT_TRUE(ok(f.tap("Canvas/Next")));
  f.seconds(0.3f);
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/NamePlate/Name"}})["text"], "Pilot Leo");
  ASSERT_TRUE(ok(f.tap("Canvas/Select")));
  ASSERT_TRUE(until(f, 3, "Canvas/NamePanel/NameField", "interactable", true)["met"]);
  f.seconds(2.5f);  // the panel slides in
  EXPECT_EQ(f.ask({{"do", "type"}, {"path", "Canvas/NamePanel/NameField"}, {"text", name}})["text"], name);
  ASSERT_TRUE(ok(f.tap("Canvas/NamePanel/Confirm")));
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Name"], name);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Character"], 1);

  // The menu's way into a race: a spin of the globe, and the ticket's play button.
  ASSERT_TRUE(until(f, 3, "MainMenu", "active", true)["met"]);
  f.seconds(0.5f);
  ASSERT_TRUE(ok(f.tap("Canvas/SpinGreen")));
  ASSERT_TRUE(until(f, 3, "Canvas/Ticket/Play", "active", true)["met"]);
  f.seconds(0.5f);
  ASSERT_TRUE(ok(f.tap("Canvas/Ticket/Play")));
  ASSERT_TRUE(until(f, 3, "GameManager", "active", true)["met"]);

  // Every question answered right as soon as its countdown runs; the player's plate carries the name.
  int questions = 0;
  size_t columns = 1;
  while (questions < static_cast<int>(columns) &&
         f.ask({{"do", "wait"}, {"seconds", 60}, {"until", {{"live", true}}}})["met"] == true) {
    EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/Standings/PlayerPlate/Name"}})["text"], name);
    const json gm = f.ask({{"do", "inspect"}, {"component", "GameManager"}})["fields"];
    columns = gm["data"]["raceColumns"].size();
    const int right = gm["comps"]["currentQuestion"]["questionValues"]["correctAnswer"];
    ASSERT_TRUE(ok(f.tap("Canvas/Question/AnswerArea/AnswerSpace/Answer" + std::to_string(right))));
    ++questions;
    f.ask({{"do", "wait"}, {"seconds", 15}, {"until", {{"live", false}}}});
  }
  EXPECT_GE(questions, 5);
  EXPECT_EQ(questions, static_cast<int>(columns));
  // First place: the name stands on the top step of the podium.
  EXPECT_TRUE(until(f, 60, "PodiumCanvas/Name0/Tag/Text", "text", name)["met"]);
  EXPECT_TRUE(until(f, 60, "MainMenu", "active", true)["met"]);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["LocalLanguage"], 1);
}
