/*
 * Checks how numbers in the settings are held to their ranges. Most tests hand Settings its TOML
 * as a string, read keys with a fallback and look for the errors in the log; the last one goes
 * through the game's real settings file. The log is shared, so each test drains it before the step
 * it judges.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "tests/support/TestWorld.h"

using engine::Log;
using engine::Settings;

namespace {

// Both texts must stand in one entry of the given level, so a key in one message and a range in
// another do not count as a match.
bool logged(engine::LogLevel level, const std::string& a, const std::string& b = {}) {
  for (const auto& e : Log::pending())
    if (e.level == level && e.message.find(a) != std::string::npos && e.message.find(b) != std::string::npos)
      return true;
  return false;
}

}  // namespace

TEST(Settings, ANumberOutsideItsRangeIsNamedWithTheRangeAndTheDefaultIsUsed) {
  struct Case {
    std::string line;   // one setting written in the file
    std::string read;   // what the scene builder reads: "int", "float", "color" or "floats"
    std::string range;  // the range the error names
  };
  const Case cases[] = {
      {"race.maxTime = 3e9", "float", "1 to 600"},
      {"race.maxTime = 1e39", "float", "1 to 600"},  // more than a float holds
      {"race.rotMult = nan", "float", "0 to 100"},
      {"race.rotMult = -inf", "float", "0 to 100"},
      {"race.world.clouds = 2000000", "int", "0 to 200"},
      {"race.world.clouds = 9000000000", "int", "0 to 200"},  // never cut down to an int
      {"race.world.clouds = 9.3e19", "int", "0 to 200"},      // more than any integer holds
      {"race.world.clouds = -inf", "int", "0 to 200"},
      {"scenery.cloud.wait = 0.0", "float", "0.01 to 3600"},  // a period of no time
      {"outline.color = [0.1, nan, 0.2]", "color", "0 to 1"},
      {"sound.defaultVolumes = [0.5, 7.0]", "floats", "0 to 1"},
      {"custom.count = 3000000000", "int", "-2147483648 to 2147483647"},  // no range: what an int holds
  };
  for (const Case& c : cases) {
    // Everything up to the first space is the key, so "race.maxTime = 3e9" gives "race.maxTime".
    // Each line in the table needs that space.
    const std::string key = c.line.substr(0, c.line.find(' '));
    Log::drain();
    const Settings s("settings.toml", c.line);
    ASSERT_TRUE(s.loaded()) << c.line;
    if (c.read == "int") {
      // The fallback 10 lies inside the range and not at its edge. Had 2000000 been cut down to
      // the limit, the result would be 200, so this tells the default from a clamped value.
      EXPECT_EQ(s.getInt(key, 10), 10) << c.line;
    } else if (c.read == "float") {
      EXPECT_EQ(s.getFloat(key, 20.0f), 20.0f) << c.line;
    } else if (c.read == "color") {
      EXPECT_EQ(s.getColor(key, glm::vec4(0.5f)), glm::vec4(0.5f)) << c.line;
    } else {
      EXPECT_TRUE(s.getFloats(key).empty()) << c.line << ": a list with one bad element is not used at all";
    }
    EXPECT_TRUE(logged(engine::LogLevel::Error, "'" + key + "'", "outside its range " + c.range)) << c.line;
  }
}

TEST(Settings, NumbersAtTheEdgesOfTheirRangesAreRead) {
  // The edges belong to the range. Whole numbers are also accepted where a float is read, even
  // mixed with decimals in one list.
  const Settings s("settings.toml",
                   "[race]\nmaxTime = 600\nrotMult = 0\n[race.world]\nclouds = 200\n"
                   "[scenery.building]\nwait = 0.01\nxLimits = [-1000, 1000.0]\n");
  Log::drain();
  EXPECT_EQ(s.getFloat("race.maxTime", 20), 600.0f);
  EXPECT_EQ(s.getFloat("race.rotMult", 1), 0.0f);
  EXPECT_EQ(s.getInt("race.world.clouds", 10), 200);
  EXPECT_EQ(s.getFloat("scenery.building.wait", 4), 0.01f);
  EXPECT_EQ(s.getVec2("scenery.building.xLimits"), glm::vec2(-1000, 1000));
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(Log::pending().empty()) << Log::pending().front().message;
}

TEST(Settings, ABadNumberIsReportedOnceHoweverOftenItIsRead) {
  const Settings s("settings.toml", "race.maxTime = -5.0\n");
  Log::drain();
  // Each read still gives the fallback; only the report is limited to the first one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.getFloat("race.maxTime", 20), 20.0f);
  EXPECT_EQ(Log::drain().size(), 1u);
}

TEST(Settings, EveryNumberOfTheGamesSettingsHasARangeAndLiesInIt) {
  Log::drain();
  const auto file = testsupport::sourceDir() / "assets/settings.toml";
  // One object for each way of reading. A bad number is reported only once per object, so what one
  // reading has logged cannot keep the other's range error quiet.
  const Settings singles(file), lists(file);
  ASSERT_TRUE(singles.loaded());
  // Missing ranges are reported while the file is loaded, so this holds before any key has been
  // read.
  EXPECT_FALSE(logged(engine::LogLevel::Warning, "no range")) << "add a line for it to engine/io/SettingRanges.cpp";
  Log::setEcho(false);  // every key read both ways: one of them is the wrong type
  for (const std::string& key : singles.keys()) {
    singles.getFloat(key);
    lists.getFloats(key);
  }
  Log::setEcho(true);
  for (const auto& e : Log::pending()) EXPECT_EQ(e.message.find("outside its range"), std::string::npos) << e.message;
  Log::drain();
  // A counter-check: a number in an unknown section must bring the warning, while a text beside it
  // must not. Without it, the check above would also pass if the warning had stopped working.
  const Settings unranged("settings.toml", "[newsection]\nspeed = 3.5\nname = \"x\"\n");
  EXPECT_TRUE(logged(engine::LogLevel::Warning, "'newsection.speed'", "no range")) << "the check itself works";
  EXPECT_FALSE(logged(engine::LogLevel::Warning, "'newsection.name'"));
}
