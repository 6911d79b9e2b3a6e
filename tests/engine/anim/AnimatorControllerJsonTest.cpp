/*
 * Checks how animator controllers are built from JSON by three routes: a curtain asset played in a
 * scene, JSON values handed straight to fromJson, and files loaded from a temporary folder. On a
 * mistake fromJson gives back a null controller and fills in an error that begins with the path of
 * the faulty field, such as states[0].clip. load also gives back null, but puts the file's path in
 * front of the error and logs it, so its test looks in the log for the text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "tests/engine/anim/AnimScene.h"

using animtest::AnimScene;
using animtest::Names;
using engine::AnimatorController;

TEST(AnimatorControllerJson, TheCurtainFromTheAssetFolderCoversAndUncoversTheScreen) {
  AnimScene s;
  auto curtain = AnimatorController::load(s.world.engine.resources(), "Animations/Curtain");
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->name(), "Animations/Curtain");
  auto& a = s.animate(curtain);
  const auto y = [&] { return s.panel->rectTransform()->anchoredPosition.y; };

  s.step();
  EXPECT_EQ(a.currentState(), "Covered");
  EXPECT_TRUE(s.panel->activeSelf());
  a.setTrigger("Leave");
  // Five steps are enough for Leaving to be entered, play out and pass on to Open by itself, with
  // no further trigger; by then the panel is hidden.
  s.steps(5);
  EXPECT_EQ(s.entered, (Names{"Covered", "Leaving", "Open"}));
  EXPECT_FALSE(s.panel->activeSelf());

  a.setTrigger("Enter");
  s.step();
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_FLOAT_EQ(y(), 2000.0f);
  // With a quarter of the way gone, out-cubic leaves 2000 * 0.75^3 = 843.75. One frame of 0.125 s
  // being that quarter, the whole move takes 0.5 s.
  s.step();
  EXPECT_FLOAT_EQ(y(), 843.75f) << "out-cubic, a quarter of the way";
  // The trigger is kept while Entering plays. The next step reaches 0.25 s and the two after it
  // reach 0.5 s, where the curtain stands at 0 and the waiting Leave is taken in that same frame.
  a.setTrigger("Leave");  // the next scene is ready before the curtain is down
  s.step();
  EXPECT_EQ(a.currentState(), "Entering") << "Leave waits for the curtain to close";
  s.steps(2);
  EXPECT_EQ(a.currentState(), "Leaving");
  EXPECT_FLOAT_EQ(y(), 0.0f);
  EXPECT_EQ(s.entered, (Names{"Covered", "Leaving", "Open", "Entering", "Leaving"}));
}

TEST(AnimatorControllerJson, MistakesAreRefusedNamingTheField) {
  // Each `json` must be well-formed, since the parse call would otherwise throw before fromJson is
  // reached. `error` is a piece of the message, so it can stop short, as the two rows on float
  // limits do.
  struct Case {
    const char* json;
    const char* error;
  };
  // Indexes in the paths count from 0, so `keys[1]` is the second key. Some rows use a name that
  // exists but is of the wrong kind: Rnd is an int, so it cannot drive a speed, and Go is a
  // trigger, so a condition cannot compare it. In the last rows 1e300 and -1e39 are valid JSON
  // numbers beyond a float's limit of about 3.4e38, and 3000000000 is above the largest int,
  // 2147483647.
  const Case cases[] = {
      {R"([])", "(top): must be an object"},
      {R"({})", "states: is missing (a list of states)"},
      {R"({"states": []})", "states: a controller needs at least one state"},
      {R"({"states": [{"name": "A", "lop": true}]})",
       "states[0].lop: is not a known field here (known: name, clip, loop, speed, speedParameter)"},
      {R"({"states": [{"name": "A"}], "initial": "B"})", "initial: there is no state named 'B'"},
      {R"({"parameters": [{"name": "Go", "type": "trig"}], "states": [{"name": "A"}]})",
       "parameters[0].type: unknown type 'trig' (trigger, bool, int, float)"},
      {R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Go", "type": "bool"}], "states": [{"name": "A"}]})",
       "parameters[1].name: the parameter 'Go' is declared twice"},
      {R"({"parameters": [{"name": "Rnd", "type": "int", "default": 1.5}], "states": [{"name": "A"}]})",
       "parameters[0].default: must be a whole number"},
      {R"({"parameters": [{"name": "Rnd", "type": "int"}], "states": [{"name": "A", "speedParameter": "Rnd"}]})",
       "states[0].speedParameter: there is no float parameter named 'Rnd'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Shwn"}]})",
       "transitions[0].to: there is no state named 'Shwn'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "transitions[0].from: is missing (a text)"},
      {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "trigger": "Go"}]})",
       "transitions[0].trigger: there is no trigger named 'Go'"},
      {R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Go", "value": 1}]}]})",
       "transitions[0].conditions[0].parameter: there is no bool, int or float parameter named 'Go'"},
      {R"({"parameters": [{"name": "Rnd", "type": "int"}], "states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Rnd", "op": "=>", "value": 1}]}]})",
       "transitions[0].conditions[0].op: unknown comparison '=>'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
       "transitions[0]: a transition from any state needs a trigger or a condition"},
      {R"({"states": [{"name": "A", "clip": "popp"}], "clips": {"pop": {}}})",
       "states[0].clip: there is no clip named 'popp' in clips"},
      {R"({"states": [{"name": "A"}], "clips": {"x": {"tracks": [{"property": "postion", "keys": []}]}}})",
       "clips.x.tracks[0].property: unknown property 'postion'"},
      {R"({"states": [{"name": "A"}], "clips": {"fade": {"tracks": [{"property": "value", "keys": []}]}}})",
       "clips.fade.tracks[0].name: is missing (a text)"},
      {R"({"states": [{"name": "A"}], "clips": {"pop": {"tracks": [{"property": "scale",
           "keys": [{"t": 0, "v": 1}, {"t": 0.3, "v": 1.1, "ease": "outBak"}]}]}}})",
       "clips.pop.tracks[0].keys[1].ease: unknown ease 'outBak'"},
      {R"({"states": [{"name": "A"}], "clips": {"pop": {"tracks": [{"property": "scale",
           "keys": [{"t": 0.3, "v": 1}, {"t": 0.1, "v": 1.1}]}]}}})",
       "clips.pop.tracks[0].keys[1].t: keys must go in time order (0.1 comes after 0.3)"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"path": "Panel", "property": "anchoredPosition",
           "keys": [{"t": 0, "v": [0, 0, 0]}]}]}}]})",
       "states[0].clip.tracks[0].keys[0].v: a track of anchoredPosition takes 2 values per key, not 3"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "alpha", "keys": [{"t": 0, "v": "big"}]}]}}]})",
       "states[0].clip.tracks[0].keys[0].v: must be a number, true or false, or a list of 1 to 4 numbers"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "alpha", "keys": []}]}}]})",
       "states[0].clip.tracks[0].keys: a track needs at least one key"},
      // Numbers beyond what the game's floats and ints hold.
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "alpha", "keys": [{"t": 1e300, "v": 1}]}]}}]})",
       "states[0].clip.tracks[0].keys[0].t: must be a number from"},
      {R"({"states": [{"name": "A", "speed": -1e39}]})", "states[0].speed: must be a number from"},
      {R"({"parameters": [{"name": "Rnd", "type": "int", "default": 3000000000}], "states": [{"name": "A"}]})",
       "parameters[0].default: must be a whole number from -2147483648 to 2147483647"},
  };
  for (const Case& c : cases) {
    // A fresh text for each case, so a message left from the row before cannot satisfy the check.
    std::string error;
    auto controller = AnimatorController::fromJson(nlohmann::json::parse(c.json), error);
    EXPECT_EQ(controller, nullptr) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
  }
}

TEST(AnimatorControllerJson, FilesThatCannotBeReadAreLoggedWithTheirPath) {
  testsupport::TempDir root;
  std::filesystem::create_directories(root / "Animations");
  std::ofstream(root / "Animations/Broken.json") << "{\n  \"states\": [ {\"name\": \"A\"}\n";
  // This one parses, so it gets past the JSON reader and fails on its content instead.
  std::ofstream(root / "Animations/Wrong.json") << R"({"states": [{"name": "A", "clip": "none"}]})";
  engine::Resources resources(root.path());
  // Empties the log so that the checks below see only what these loads report.
  engine::Log::drain();

  EXPECT_EQ(AnimatorController::load(resources, "Animations/Broken"), nullptr);
  EXPECT_TRUE(engine::Log::contains("Animations/Broken.json is not valid JSON"));
  EXPECT_TRUE(engine::Log::contains("line 3"));
  EXPECT_EQ(AnimatorController::load(resources, "Animations/Wrong"), nullptr);
  EXPECT_TRUE(engine::Log::contains("Animations/Wrong.json is wrong: states[0].clip: there is no clip named 'none'"));
  EXPECT_EQ(AnimatorController::load(resources, "Animations/Missing"), nullptr);
  EXPECT_TRUE(engine::Log::contains("Animations/Missing.json is missing or unreadable"));
  EXPECT_EQ(AnimatorController::load(resources, "../Animations/Wrong"), nullptr) << "paths stay in the asset folder";
}
