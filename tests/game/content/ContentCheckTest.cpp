#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/io/Settings.h"
#include "game/content/ContentCheck.h"
#include "tests/game/content/ContentFixture.h"

namespace atlas {
namespace {

using contenttest::AssetCopy;

// The fixture's texts: the first lines and the tutorial texts 11 to 16.
const ContentRules kFixtureRules{3, 3, 8, std::vector<int>{0, 5, 11, 12, 13, 14, 15, 16}};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ContentCheck, TheFixturePasses) {
  std::ostringstream out;
  EXPECT_EQ(checkContent(contenttest::fixtureAssets(), kFixtureRules, out), 0) << out.str();
  EXPECT_NE(out.str().find("Content check passed: 4 countries, 3 question columns"), std::string::npos) << out.str();
}

TEST(ContentCheck, TheGamesContentPasses) {
  const auto assets = testsupport::sourceDir() / "assets";
  engine::Settings settings(assets / "settings.toml");
  std::ostringstream out;
  EXPECT_EQ(checkContent(assets, ContentRules::forGame(settings), out), 0) << out.str();
}

TEST(ContentCheck, RulesComeFromTheSettings) {
  engine::Settings settings(contenttest::fixtureAssets() / "settings.toml");
  const ContentRules rules = ContentRules::forGame(settings);
  EXPECT_EQ(rules.columnCount, 3);
  EXPECT_EQ(rules.choiceCount, 3);
  EXPECT_EQ(rules.minBotNames, 8);
  ASSERT_TRUE(rules.uiTextIds.has_value());
  EXPECT_FALSE(rules.uiTextIds->empty());
}

struct Breakage {
  const char* name;
  std::function<void(const AssetCopy&)> apply;
  ContentRules rules;
  const char* expected;  // a line of the report
};

TEST(ContentCheck, ReportsEachProblemWithFileLineAndField) {
  const std::string en = "Data/EN Data.txt", tr = "Data/TR Data.txt";
  const Breakage cases[] = {
      {"another country under an index",
       [&](const AssetCopy& c) { c.write(tr, replaced(c.read(tr), "3;JP;", "3;CN;")); }, kFixtureRules,
       "Data/TR Data.txt:5: record 3, field 1 (free field): the country code is 'CN' here but 'JP' on line 5 of "
       "Data/EN Data.txt"},
      {"an index only one language has",
       [&](const AssetCopy& c) { c.write(tr, replaced(c.read(tr), "3;JP;", "5;JP;")); }, kFixtureRules,
       "Data/EN Data.txt:5: record 3, field 0 (index): Data/TR Data.txt has no record with this index"},
      {"a missing picture", [](const AssetCopy& c) { c.remove("Flags/jp.png"); }, kFixtureRules,
       "Data/EN Data.txt:5: record 3, field 7 (answer of column 1): there is no picture Flags/jp.png (or .jpg) under "
       "the asset folder"},
      {"a final line break", [&](const AssetCopy& c) { c.write(en, c.read(en) + "\n"); }, kFixtureRules,
       "Data/EN Data.txt:6: an empty line is not a record (a line break at the very end of the file leaves one)"},
      {"an empty query",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "What is the capital of Japan?", "")); },
       kFixtureRules,
       "Data/EN Data.txt:5: record 3, field 4 (query of column 0): the race asks every column, so the query cannot be "
       "empty"},
      {"a record short of columns",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), ";On which continent is Japan?;Asia", "")); },
       kFixtureRules, "Data/EN Data.txt:5: record 3: the race asks all 3 columns, but this record carries 2 pairs"},
      {"too few distinct answers", [](const AssetCopy&) {}, ContentRules{3, 4, 8, std::vector<int>{}},
       "Data/EN Data.txt: column 2 has 3 distinct answers, fewer than the 4 a question offers"},
      {"a '%' in a cell", [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "Tokyo", "To%kyo")); },
       kFixtureRules, "Data/EN Data.txt:5: '%' is read as a line break and cannot be used in content"},
      {"UI tables of different lengths",
       [](const AssetCopy& c) { c.write("Data/TR UI Data.txt", c.read("Data/TR UI Data.txt") + "\nFazla"); },
       kFixtureRules,
       "Data/TR UI Data.txt: has 18 lines, Data/EN UI Data.txt has 17: both languages need the same texts"},
      {"a text id beyond the table", [](const AssetCopy&) {}, ContentRules{3, 3, 8, std::vector<int>{0, 40}},
       "Data/TR UI Data.txt: the game uses text id 40, but the file has only 17 lines (ids 0 to 16)"},
      {"an empty text the game uses",
       [](const AssetCopy& c) {
         c.write("Data/EN UI Data.txt", replaced(c.read("Data/EN UI Data.txt"), "\nJokers\n", "\r\n\r\n"));
       },
       kFixtureRules, "Data/EN UI Data.txt:6: text id 5, which the game uses, is empty"},
      {"an empty text line that vanishes",
       [](const AssetCopy& c) {
         c.write("Data/EN UI Data.txt", replaced(c.read("Data/EN UI Data.txt"), "Jokers", ""));
       },
       kFixtureRules,
       "Data/EN UI Data.txt:6: an empty line ended by a line feed alone vanishes when the game reads the file, and "
       "every "
       "later text id moves up by one"},
      {"too few rival names", [](const AssetCopy& c) { c.write("Data/Bot Names.txt", "name\nAda\nKaan"); },
       kFixtureRules, "Data/Bot Names.txt: has 2 rival names after its header line; a race needs at least 8"},
      {"an empty rival name",
       [](const AssetCopy& c) { c.write("Data/Bot Names.txt", c.read("Data/Bot Names.txt") + "\n"); }, kFixtureRules,
       "Data/Bot Names.txt:11: an empty rival name (a line break at the very end of the file leaves one)"},
      {"a missing table", [&](const AssetCopy& c) { c.remove(tr); }, kFixtureRules,
       "Data/TR Data.txt: is missing under"},
      {"a byte-order mark", [&](const AssetCopy& c) { c.write(en, "\xEF\xBB\xBF" + c.read(en)); }, kFixtureRules,
       "Data/EN Data.txt:1: starts with a byte-order mark"},
      {"a picture path out of the assets",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "id=Flags_jp", "id=.._jp")); }, kFixtureRules,
       "Data/EN Data.txt:5: record 3, field 7 (answer of column 1): the picture path '../jp' leaves the asset folder"},
  };
  for (const Breakage& b : cases) {
    SCOPED_TRACE(b.name);
    AssetCopy copy;
    b.apply(copy);
    std::ostringstream out;
    EXPECT_GT(checkContent(copy.root(), b.rules, out), 0);
    EXPECT_NE(out.str().find(b.expected), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Content check found"), std::string::npos);
  }
}

TEST(ContentCheck, UnknownTextIdsAreANoteNotAProblem) {
  ContentRules rules = kFixtureRules;
  rules.uiTextIds.reset();
  std::ostringstream out;
  EXPECT_EQ(checkContent(contenttest::fixtureAssets(), rules, out), 0) << out.str();
  EXPECT_NE(out.str().find("note: "), std::string::npos);
}

TEST(ContentCheck, SettingsWithoutColumnsAreAProblem) {
  std::ostringstream out;
  EXPECT_GT(checkContent(contenttest::fixtureAssets(), ContentRules{0, 0, 8, std::vector<int>{}}, out), 0);
  EXPECT_NE(out.str().find("content.queryNames names no question column"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("questions.choiceCount must be at least 1"), std::string::npos);
}

}  // namespace
}  // namespace atlas
