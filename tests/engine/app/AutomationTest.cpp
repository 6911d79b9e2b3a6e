/*
 * Drives a small menu through the automation protocol: a request goes in as one line of JSON, and
 * the reply comes back as JSON with "ok" and either results or an "error". The Fixture owns the
 * world, a headless backend and the Automation that joins them, with frames of 1/60 s. Game time
 * adds up over the requests of a test, so the expected times are totals and not the length of the
 * last request.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using nlohmann::json;
using testsupport::TestWorld;

namespace {

// A component of the tests' own, found by the inspect command through its typeName. Its inspect
// output holds a nested object, to show that the reply keeps the structure.
struct Counter : engine::ComponentT<Counter> {
  int taps = 0;
  std::string typeName() const override { return "Counter"; }
  void inspect(json& out) const override { out = {{"taps", taps}, {"record", {{"nested", true}}}}; }
};

// Anchors the object to the parent's corner at (0, 0), so that pos is a plain offset from there.
// The colour is read back by the state command in RoundTrip.
engine::Object& widget(engine::Object& parent, const char* name, glm::vec2 pos) {
  auto& o = parent.createChild(name);
  auto& r = o.add<engine::RectTransform>();
  r.anchorMin = r.anchorMax = {0, 0};
  r.anchoredPosition = pos;
  r.sizeDelta = {300, 150};
  o.add<engine::Image>().color = {0.2f, 0.4f, 0.6f, 1.0f};
  return o;
}

// The engine and backend are declared before the Automation that is built from them; members are
// constructed in that order, and it has to stay so.
struct Fixture {
  TestWorld w;
  engine::HeadlessBackend backend{{1080, 1920}};
  engine::Automation a{w.engine, backend, 1.0f / 60.0f};
  Fixture() {
    w.scene("Menu", [](engine::Scene& s) {
      auto& canvas = s.create("Canvas");
      canvas.add<engine::RectTransform>();
      canvas.add<engine::Canvas>();
      auto& play = widget(canvas, "Play", {300, 300});
      auto& counter = play.add<Counter>();
      auto& label = play.createChild("Label");
      label.add<engine::RectTransform>();
      label.add<engine::Text>().text = "Play";
      // The handler captures references to the counter and the label, which is fine as long as
      // both live as long as the button: they sit on the button's object and on its child.
      play.add<engine::Button>().onClick = [&counter, &label] {
        ++counter.taps;
        label.get<engine::Text>()->text = "Tapped " + std::to_string(counter.taps);
      };
      auto& name = widget(canvas, "Name", {300, 700});
      auto& field = name.add<engine::InputField>();
      field.characterLimit = 5;
      auto& text = name.createChild("Text");
      text.add<engine::RectTransform>();
      field.textComponent = &text.add<engine::Text>();
      // Lid and Covered share position and size. Covered is created later and would lie on top, so
      // Lid is moved to the end once all of them exist. Hidden is inactive, for the refusal of
      // taps on hidden objects.
      widget(canvas, "Lid", {300, 1100});
      widget(canvas, "Hidden", {800, 300}).setActive(false);
      widget(canvas, "Covered", {300, 1100}).add<engine::Button>();
      canvas.find("Lid")->setSiblingIndex(99);  // drawn last: on top of "Covered"
    });
  }
  // Goes through text both ways, as a script would. A line that is not valid JSON cannot be sent
  // with this; such tests call handle directly.
  json ask(const json& request) { return json::parse(a.handle(request.dump())); }
};

}  // namespace

TEST(Automation, RoundTrip) {
  Fixture f;
  json r = f.ask({{"do", "frames"}, {"n", 3}});
  EXPECT_EQ(r["ok"], true);
  EXPECT_NEAR(r["time"].get<double>(), 3 / 60.0, 1e-6);

  r = f.ask({{"do", "tap"}, {"path", "Canvas/Play"}});
  ASSERT_EQ(r["ok"], true) << r.dump();
  r = f.ask({{"do", "find"}, {"path", "Canvas/Play/Label"}});
  EXPECT_EQ(r["text"], "Tapped 1");
  EXPECT_EQ(r["active"], true);
  r = f.ask({{"do", "inspect"}, {"component", "Counter"}});
  EXPECT_EQ(r["fields"]["taps"], 1);
  EXPECT_EQ(r["fields"]["record"]["nested"], true);

  // The limit is 5. The first five letters take 7 bytes in UTF-8, as two of them need two bytes
  // each; cutting at 5 bytes would leave only three letters.
  r = f.ask({{"do", "type"}, {"path", "Canvas/Name"}, {"text", "Çağlayan"}});
  EXPECT_EQ(r["text"], "Çağla") << "the character limit counts letters, not bytes";

  r = f.ask({{"do", "state"}});
  EXPECT_EQ(r["scene"], "Menu");
  // Guards the loop below: without it the checks inside would pass unseen if the button were not
  // listed at all.
  bool sawPlay = false;
  for (const auto& o : r["objects"]) {
    if (o["path"] != "Canvas/Play") continue;
    sawPlay = true;
    EXPECT_EQ(o["interactable"], true);
    EXPECT_NEAR(o["color"][2].get<double>(), 0.6, 1e-6);
  }
  EXPECT_TRUE(sawPlay);

  f.w.engine.prefs().setInt("life", 2);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["life"], 2);
  EXPECT_EQ(f.ask({{"do", "clock"}, {"shiftSeconds", 3600}})["ok"], true);
  EXPECT_NEAR((f.w.engine.clock().shiftAmount()).totalSeconds(), 3600, 1e-6);

  engine::Log::warning("a line for the script");
  r = f.ask({{"do", "log"}});
  bool found = false;
  // Searches for the line, as the log may hold others written since the start.
  for (const auto& l : r["log"]) found |= l["message"] == "a line for the script";
  EXPECT_TRUE(found);
  EXPECT_TRUE(f.ask({{"do", "log"}})["log"].empty()) << "the log command reports what is new";

  EXPECT_EQ(f.ask({{"do", "quit"}})["ok"], true);
  EXPECT_TRUE(f.a.quitRequested());
}

// An "until" ends the run after the first frame at which the object matches, and "met" tells
// whether it did. n or seconds stays the upper limit.
TEST(Automation, FramesCanStopOnceAnObjectIsSo) {
  Fixture f;
  auto* label = f.w.engine.find("Canvas/Play/Label")->get<engine::Text>();
  json r = f.ask({{"do", "frames"}, {"n", 50}, {"until", {{"path", "Canvas/Play/Label"}, {"text", "Ready"}}}});
  EXPECT_EQ(r["met"], false);
  EXPECT_NEAR(r["time"].get<double>(), 50 / 60.0, 1e-6) << "all fifty frames ran";
  label->text = "Ready";
  // The label already matches, yet one frame still runs: the condition is looked at after a frame,
  // so the total goes from 50 to 51 frames.
  r = f.ask({{"do", "wait"}, {"seconds", 10}, {"until", {{"path", "Canvas/Play/Label"}, {"text", "Ready"}}}});
  EXPECT_EQ(r["met"], true);
  EXPECT_NEAR(r["time"].get<double>(), 51 / 60.0, 1e-6) << "it stops after the first frame at which it holds";
  f.w.engine.find("Canvas/Hidden")->setActive(true);
  EXPECT_EQ(f.ask({{"do", "frames"}, {"n", 5}, {"until", {{"path", "Canvas/Hidden"}, {"active", true}}}})["met"], true);
  // Destroying the button takes its label along, so the label pointer from above must not be used
  // from here on.
  f.w.engine.find("Canvas/Play")->destroy();
  r = f.ask({{"do", "frames"}, {"n", 100}, {"until", {{"path", "Canvas/Play"}, {"interactable", false}}}});
  EXPECT_EQ(r["met"], false);
  // The request allows 100 frames, which would bring the total past 150/60 s. The bound leaves
  // room for only a few frames after the object has gone.
  EXPECT_LT(r["time"].get<double>(), 58 / 60.0) << "a wait on an object whose scene has gone ends with it";
  // A path alone says nothing about what to wait for, so the request is refused.
  EXPECT_NE(f.a.handle(R"({"do":"frames","n":1,"until":{"path":"Canvas/Name"}})").find("needs"), std::string::npos);
}

// The text in each row need only be a part of the reply's error, which leaves the rest of the
// message free to change.
TEST(Automation, ErrorsSayWhatWasWrong) {
  Fixture f;
  struct Case {
    std::string line, error;
  };
  const Case cases[] = {
      {"{not json", "not a JSON line"},
      {"[1,2]", "a command is a JSON object"},
      {R"({"n": 3})", "missing \"do\""},
      {R"({"do": "fly"})", "unknown command \"fly\""},
      {R"({"do": "frames"})", "missing \"n\""},
      {R"({"do": "frames", "n": -1})", "whole number"},
      {R"({"do": "tap", "path": "Canvas/Nope"})", "no object at \"Canvas/Nope\""},
      {R"({"do": "tap", "path": "Canvas/Hidden"})", "is hidden"},
      {R"({"do": "tap", "path": "Canvas/Covered"})", "is covered by \"Canvas/Lid\""},
      {R"({"do": "inspect", "component": "Nobody"})", "no live component"},
      {R"({"do": "screenshot", "file": "x.png"})", "need a window"},
      {R"({"do": "pointer", "x": 1, "y": 2, "phase": "hover"})", "down, move or up"},
      // Numbers the game cannot represent, empty names and NUL characters name the field.
      {R"({"do": "frames", "n": 1e12})", "\"n\" must be a whole number from 0 to 2147483647"},
      {R"({"do": "frames", "n": 2.5})", "\"n\" must be a whole number"},
      {R"({"do": "wait", "seconds": 1e300})", "\"seconds\" must be a number from 0 to"},
      {R"({"do": "wait", "seconds": -1})", "\"seconds\" must be a number from 0 to"},
      {R"({"do": "clock", "shiftSeconds": -1e300})", "\"shiftSeconds\" must be a number from"},
      {R"({"do": "clock", "shiftSeconds": 3e11})", "\"shiftSeconds\" would move the clock out of the years 1 to 9999"},
      {R"({"do": "clock", "shiftSeconds": -1e11})", "\"shiftSeconds\" would move the clock out of the years 1 to 9999"},
      {R"({"do": "inspect", "component": ""})", "\"component\" must not be empty"},
      {R"({"do": "screenshot", "file": "shot\u0000.png"})", "\"file\" must not hold a NUL character"},
      {R"({"do": "tap", "path": "Canvas/Play\u0000"})", "\"path\" must not hold a NUL character"},
      {R"({"do": "pointer", "x": 1e39, "y": 2, "phase": "down"})", "\"x\" must be a number from"},
  };
  for (const Case& c : cases) {
    const json r = json::parse(f.a.handle(c.line));
    EXPECT_EQ(r["ok"], false) << c.line;
    // A reply without an "error" gives an empty string here, so it fails the check with the whole
    // reply printed.
    EXPECT_NE(r.value("error", std::string()).find(c.error), std::string::npos) << c.line << " -> " << r.dump();
  }
  f.w.engine.find("Canvas/Play")->get<engine::Button>()->interactable = false;
  EXPECT_NE(f.a.handle(R"({"do":"tap","path":"Canvas/Play"})").find("not interactable"), std::string::npos);
}

TEST(Automation, ARefusedNumberChangesNothing) {
  Fixture f;
  // A frozen clock lets the readings below be compared exactly; a running one would move between
  // the calls.
  f.w.engine.clock().freezeAt(engine::DateTime::fromCivil({2024, 5, 1, 12, 0, 0}));
  const int64_t frames = f.w.engine.time().frameCount();
  EXPECT_EQ(f.ask({{"do", "frames"}, {"n", 1e12}})["ok"], false);
  EXPECT_EQ(f.ask({{"do", "wait"}, {"seconds", 1e300}})["ok"], false);
  EXPECT_EQ(f.w.engine.time().frameCount(), frames) << "not one frame ran";
  // Shifts that each fit, until together they would leave the calendar.
  EXPECT_EQ(f.ask({{"do", "clock"}, {"shiftSeconds", 2.5e11}})["ok"], true);
  const engine::DateTime shifted = f.w.engine.clock().now();
  // 2.5e11 s is about 7,922 years. From 2024 the first shift lands in 9946, and this one would go
  // past 9999, so the check has to look at the total and not at each request alone.
  EXPECT_EQ(f.ask({{"do", "clock"}, {"shiftSeconds", 2.5e11}})["ok"], false);
  EXPECT_EQ(f.w.engine.clock().now(), shifted);
  // Shifts add up, so the opposite amount leads back to the exact start. A refused shift that had
  // left anything behind would show here.
  EXPECT_EQ(f.ask({{"do", "clock"}, {"shiftSeconds", -2.5e11}})["ok"], true);
  EXPECT_EQ(f.w.engine.clock().now(), engine::DateTime::fromCivil({2024, 5, 1, 12, 0, 0}));
}
