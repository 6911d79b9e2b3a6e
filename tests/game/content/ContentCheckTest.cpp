/*
 * Runs checkContent over three kinds of asset folder: the small fixture, the game's own assets,
 * and temporary copies of the fixture that a test damages. The checker writes its report to a
 * stream and returns 0 when it finds no problem and more than 0 otherwise, so the tests look at
 * both. The rules come from fixtureRules, which fits the fixture's size, or from
 * ContentRules::forGame, which takes them from a settings file. The expected texts quote line and
 * field numbers of the fixture, so an edit to its tables has to be followed here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/io/Settings.h"
#include "game/content/ContentCheck.h"
#include "tests/game/content/ContentFixture.h"

namespace atlas {
namespace {

using contenttest::AssetCopy;

// The fixture: three columns, so a country needs its three questions; the texts used are the first lines
// and the tutorial texts 11 to 16.
ContentRules fixtureRules(int choiceCount = 3, std::vector<int> uiTextIds = {0, 5, 11, 12, 13, 14, 15, 16}) {
  // The id list goes into an optional that is set even when the list is empty. An empty list says
  // that no text id is used, while an unset optional says that the ids are unknown, which the
  // checker only notes. The default ids stay within the fixture's 17 UI lines, ids 0 to 16.
  return ContentRules{.columnCount = 3,
                      .choiceCount = choiceCount,
                      .minBotNames = 8,
                      .minQuestions = 3,
                      .uiTextIds = std::move(uiTextIds)};
}
const ContentRules kFixtureRules = fixtureRules();

// The same text with a lone carriage return for every line feed.
std::string carriageReturns(std::string text) {
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

// Only the first match is changed. If the text is not found, the test fails and names it, and the
// input comes back unchanged. Without that failure a case could run on undamaged content after the
// fixture's wording has changed.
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

// This reads the real assets, so a mistake in the game's tables fails here, and the report is
// printed with the failure to show where it is.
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
  // The optional is asserted first because reading through an empty one on the next line would be
  // undefined behaviour.
  ASSERT_TRUE(rules.uiTextIds.has_value());
  EXPECT_FALSE(rules.uiTextIds->empty());
}

// One way to damage the fixture and what the checker must say about it. The function takes a const
// AssetCopy because it changes files on disk, not the object. The expected text is searched for as
// a substring, so it may stop before the end of the reported line.
struct Breakage {
  const char* name;
  std::function<void(const AssetCopy&)> apply;
  ContentRules rules;
  const char* expected;  // a line of the report
};

TEST(ContentCheck, ReportsEachProblemWithFileLineAndField) {
  const std::string en = "Data/EN Data.txt", tr = "Data/TR Data.txt";
  // The cases with rules of their own leave the files alone and ask for more than the fixture
  // holds: four choices where column 2 has only Europe, Asia and South America, or text id 40
  // where the ids end at 16. The lambdas capture the table names by reference, which works because
  // they run inside this test.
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
      {"an answer beside an empty query",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "What is the capital of Japan?", "")); },
       kFixtureRules,
       "Data/EN Data.txt:5: record 3, field 5 (answer of column 0): the query beside this answer is empty, so it is "
       "never asked"},
      {"too few questions for the race",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "What is the capital of Japan?;Tokyo", ";")); },
       kFixtureRules,
       "Data/EN Data.txt:5: record 3: the race needs at least 3 questions for a country, this one has 2"},
      {"a record short of columns",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), ";On which continent is Japan?;Asia", "")); },
       kFixtureRules,
       "Data/EN Data.txt:5: record 3: a record carries all 3 column pairs (two empty cells for a column without a "
       "question), this one 2"},
      {"a text with a picture as an answer",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "id=Flags_jp", "*Japan,    Flags_jp")); },
       kFixtureRules,
       "Data/EN Data.txt:5: record 3, field 7 (answer of column 1): an answer shows either its text or its picture"},
      {"too few distinct answers", [](const AssetCopy&) {}, fixtureRules(4, {}),
       "Data/EN Data.txt: column 2 has 3 distinct answers, fewer than the 4 a question offers"},
      {"a '%' in a cell", [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "Tokyo", "To%kyo")); },
       kFixtureRules, "Data/EN Data.txt:5: '%' is read as a line break and cannot be used in content"},
      {"a '%' in a file of carriage returns",
       [&](const AssetCopy& c) { c.write(en, carriageReturns(replaced(c.read(en), "Tokyo", "To%kyo"))); },
       kFixtureRules, "Data/EN Data.txt:5: '%' is read as a line break and cannot be used in content"},
      {"an empty record between literal '%'",
       [&](const AssetCopy& c) { c.write(en, replaced(c.read(en), "Tokyo", "To%%%kyo")); }, kFixtureRules,
       "Data/EN Data.txt:5: an empty line is not a record"},
      {"UI tables of different lengths",
       [](const AssetCopy& c) { c.write("Data/TR UI Data.txt", c.read("Data/TR UI Data.txt") + "\nFazla"); },
       kFixtureRules,
       "Data/TR UI Data.txt: has 18 lines, Data/EN UI Data.txt has 17: both languages need the same texts"},
      {"a text id beyond the table", [](const AssetCopy&) {}, fixtureRules(3, {0, 40}),
       "Data/TR UI Data.txt: the game uses text id 40, but the file has only 17 lines (ids 0 to 16)"},
      {"an empty text the game uses",
       [](const AssetCopy& c) {
         c.write("Data/EN UI Data.txt", replaced(c.read("Data/EN UI Data.txt"), "\nJokers\n", "\r\n\r\n"));
       },
       kFixtureRules, "Data/EN UI Data.txt:6: text id 5, which the game uses, is empty"},
      {"an empty text line that vanishes",
       [](const AssetCopy& c) {
         // Taking out only the word leaves two line feeds in a row, which are read as one
         // separator. The line disappears instead of being empty, so the text after it would take
         // id 5.
         c.write("Data/EN UI Data.txt", replaced(c.read("Data/EN UI Data.txt"), "Jokers", ""));
       },
       kFixtureRules,
       "Data/EN UI Data.txt:6: an empty line ended by a lone line feed (or carriage return) vanishes when the game "
       "reads the file, and every later text id moves up by one"},
      {"an empty text line that vanishes in a file of carriage returns",
       [](const AssetCopy& c) {
         c.write("Data/EN UI Data.txt", carriageReturns(replaced(c.read("Data/EN UI Data.txt"), "Jokers", "")));
       },
       kFixtureRules, "Data/EN UI Data.txt:6: an empty line ended by a lone line feed (or carriage return) vanishes"},
      {"an empty text the game uses, after a literal '%'",
       [](const AssetCopy& c) {
         c.write("Data/EN UI Data.txt", replaced(c.read("Data/EN UI Data.txt"), "Lives\nJokers\n", "Lives%%%"));
       },
       kFixtureRules, "Data/EN UI Data.txt:5: text id 5, which the game uses, is empty"},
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
    // Each case starts from a new copy, so the damage of one case can't produce the report that
    // another one expects.
    AssetCopy copy;
    b.apply(copy);
    std::ostringstream out;
    // Only a result above zero is asked for, since one damaged cell may lead to more than one
    // problem.
    EXPECT_GT(checkContent(copy.root(), b.rules, out), 0);
    EXPECT_NE(out.str().find(b.expected), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Content check found"), std::string::npos);
  }
}

// With "two" as its index, Germany's Turkish record matches nothing, so the English record 2 is
// reported as having no partner. If the records after it moved up instead, country codes would be
// compared across different countries and the report would hold false mismatches.
TEST(ContentCheck, ABadIndexInOneLanguageMovesNoOtherCountry) {
  AssetCopy copy;
  copy.write("Data/TR Data.txt", replaced(copy.read("Data/TR Data.txt"), "2;DE;", "two;DE;"));
  std::ostringstream out;
  EXPECT_GT(checkContent(copy.root(), kFixtureRules, out), 0);
  EXPECT_NE(out.str().find("Data/EN Data.txt:2: record 2, field 0 (index): Data/TR Data.txt has no record with this "
                           "index"),
            std::string::npos)
      << out.str();
  // France, Japan and Brazil still stand at the same ids in both languages.
  EXPECT_EQ(out.str().find("the country code is"), std::string::npos) << out.str();
}

TEST(ContentCheck, UnknownTextIdsAreANoteNotAProblem) {
  ContentRules rules = kFixtureRules;
  // Unlike an empty list, an unset one means that nobody could say which texts the game uses. The
  // result stays 0 and the report carries a note.
  rules.uiTextIds.reset();
  std::ostringstream out;
  EXPECT_EQ(checkContent(contenttest::fixtureAssets(), rules, out), 0) << out.str();
  EXPECT_NE(out.str().find("note: "), std::string::npos);
}

// Both zero settings must show up in one report, so the first problem may not end the check before
// the second is found.
TEST(ContentCheck, SettingsWithoutColumnsAreAProblem) {
  std::ostringstream out;
  EXPECT_GT(checkContent(contenttest::fixtureAssets(),
                         ContentRules{.columnCount = 0, .choiceCount = 0, .uiTextIds = std::vector<int>{}}, out),
            0);
  EXPECT_NE(out.str().find("content.queryNames names no question column"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("questions.choiceCount must be at least 1"), std::string::npos);
}

}  // namespace
}  // namespace atlas
