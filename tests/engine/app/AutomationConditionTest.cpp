// The protocol's waits on a condition of the game's own, and taps that a player could not make.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "engine/app/Automation.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using nlohmann::json;

namespace {

struct Fixture {
  testsupport::TestWorld w;
  engine::HeadlessBackend backend{{1080, 1920}};
  engine::Automation a{w.engine, backend, 1.0f / 60.0f};
  // What the condition answers: nothing, false or true.
  std::optional<bool> ready;
  int taps = 0;

  Fixture() {
    a.addCondition("ready", [this] { return ready; });
    w.scene("Menu", [this](engine::Scene& s) {
      auto& canvas = s.create("Canvas");
      canvas.add<engine::RectTransform>();
      canvas.add<engine::Canvas>();
      // Both half on the screen; the centre of the first is on it, the second's is below its edge.
      for (auto [name, x, y] : {std::tuple{"Edge", 300.0f, 40.0f}, std::tuple{"Below", 700.0f, -40.0f}}) {
        auto& o = canvas.createChild(name);
        auto& r = o.add<engine::RectTransform>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = {x, y};
        r.sizeDelta = {300, 200};
        o.add<engine::Image>();
        o.add<engine::Button>().onClick = [this] { ++taps; };
      }
    });
  }
  json ask(const json& request) { return json::parse(a.handle(request.dump())); }
  json waitReady(bool want, int frames) { return ask({{"do", "frames"}, {"n", frames}, {"until", {{"ready", want}}}}); }
};

}  // namespace

TEST(AutomationCondition, AWaitStopsWhenTheConditionIsSoOrWhatItAsksAboutHasGone) {
  Fixture f;
  // Not there yet: the wait runs on until it appears and holds.
  json r = f.waitReady(true, 10);
  EXPECT_EQ(r["met"], false);
  EXPECT_NEAR(r["time"].get<double>(), 10 / 60.0, 1e-6);
  f.ready = false;
  r = f.waitReady(false, 10);
  EXPECT_EQ(r["met"], true);
  EXPECT_NEAR(r["time"].get<double>(), 11 / 60.0, 1e-6) << "it stops after the first frame at which it holds";
  f.ready = true;
  EXPECT_EQ(f.waitReady(true, 10)["met"], true);
  // Gone while waited on: the wait ends at once, not met.
  f.ready = false;
  const double before = f.ask({{"do", "frames"}, {"n", 0}})["time"];
  f.a.addCondition("ready", [&f, calls = 0]() mutable -> std::optional<bool> {
    if (++calls > 2) f.ready.reset();
    return f.ready;
  });
  r = f.waitReady(true, 100);
  EXPECT_EQ(r["met"], false);
  EXPECT_LT(r["time"].get<double>() - before, 5 / 60.0);
}

TEST(AutomationCondition, BadWaitsAndOffScreenTapsAreRefused) {
  Fixture f;
  struct Case {
    json until;
    std::string error;
  };
  const Case cases[] = {
      {{{"ready", "yes"}}, "\"ready\" must be true or false"},
      {{{"steady", true}}, "needs a \"path\" or one of \"ready\""},
  };
  for (const Case& c : cases) {
    const json r = f.ask({{"do", "frames"}, {"n", 1}, {"until", c.until}});
    EXPECT_EQ(r["ok"], false) << c.until.dump();
    EXPECT_NE(r.value("error", std::string()).find(c.error), std::string::npos) << r.dump();
  }
  json r = f.ask({{"do", "tap"}, {"path", "Canvas/Below"}});
  EXPECT_EQ(r["ok"], false);
  EXPECT_NE(r.value("error", std::string()).find("off the screen"), std::string::npos) << r.dump();
  EXPECT_EQ(f.taps, 0);
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Edge"}})["ok"], true);
  EXPECT_EQ(f.taps, 1);
}
