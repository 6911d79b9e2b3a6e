/*
 * Starts a DataManager inside a small test world and checks what it has loaded: countries by
 * index, pools of queries and answers, UI texts and rival names. A test first prepares the asset
 * folder and the saved preferences, because the store reads both when the scene starts. Countries
 * point into the pools by index, so the tests often follow an index from a country to its value.
 * The log is shared by the whole process, so tests that inspect it drain it before they start
 * their world.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Picture.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"
#include "tests/game/content/ContentFixture.h"

namespace atlas {
namespace {

using contenttest::addManagers;
using contenttest::AssetCopy;
using contenttest::fixtureAssets;
using contenttest::Managers;
using testsupport::TestWorld;

std::vector<std::string> names(const DataManager& d) {
  std::vector<std::string> out;
  for (const Country& c : d.countries) out.push_back(c.name);
  return out;
}

// Gives each pool entry as a string so that whole pools can be compared at once. An entry without
// text appears as its picture's path, for example "<picture Flags/jp>", or as "<picture none>" if
// it has no picture either.
std::vector<std::string> texts(const std::vector<QuestionVariableRef>& pool) {
  std::vector<std::string> out;
  for (const auto& v : pool)
    out.push_back(v->text.value_or("<picture " + (v->sprite ? v->sprite->path() : "none") + ">"));
  return out;
}

// Builds the splash scene and returns its store. The reference points into the world, so it is
// good only as long as the world and the store's object live.
DataManager& start(TestWorld& w) {
  DataManager* data = nullptr;
  w.scene("Splash", [&](engine::Scene& s) { data = addManagers(s).data; });
  return *data;
}

// The fixture writes its indexes in the order 2, 1, 4, 3, and index n becomes country n - 1. The
// pools are filled in country order too, and equal values share an entry: four countries give only
// three continents.
TEST(DataManager, LoadsTheFixtureInIndexOrderWithSharedPoolEntries) {
  engine::Log::drain();
  TestWorld w(fixtureAssets());
  DataManager& d = start(w);
  EXPECT_EQ(names(d), (std::vector<std::string>{"France", "Germany", "Japan", "Brazil"}));
  ASSERT_EQ(d.queries.size(), 3u);
  // France and Germany are both in Europe: one entry, one index.
  EXPECT_EQ(d.countries[0].answerIndexes[2], d.countries[1].answerIndexes[2]);
  EXPECT_EQ(texts(d.answers[2]), (std::vector<std::string>{"Europe", "Asia", "South America"}));
  // Germany's record comes first in the file but France is country 0, so its values come first.
  EXPECT_EQ(texts(d.answers[0]), (std::vector<std::string>{"Paris", "Berlin", "Tokyo", "Brasília"}));
  // Country 2 is Japan, and its index for column 1 leads to the flag in that column's pool. The
  // cast is needed because the indexes are signed, with -1 for a column without an answer.
  const QuestionVariable& flag = *d.answers[1][static_cast<size_t>(d.countries[2].answerIndexes[1])];
  EXPECT_EQ(flag.type, QuestionVariable::VarType::Sprite);
  ASSERT_NE(flag.sprite, nullptr);
  EXPECT_EQ(flag.sprite->path(), "Flags/jp");
  EXPECT_FALSE(flag.text.has_value());
  EXPECT_EQ(d.uiTexts.front(), "Play");  // the first line is text id 0
  EXPECT_EQ(d.botNames.front(), "Ada");  // the header line is no name
  EXPECT_EQ(d.botNames.size(), 9u);
  // The log was drained before the world was built, so these entries come from this load, and none
  // of them may be an error.
  for (const auto& e : engine::Log::drain()) EXPECT_LT(e.level, engine::LogLevel::Error) << e.message;
}

TEST(DataManager, CarriageReturnLineFeedTablesLoadTheSame) {
  AssetCopy copy;
  std::string crlf;
  for (char c : copy.read("Data/EN Data.txt")) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  copy.write("Data/EN Data.txt", crlf);
  // Both worlds stay alive to the end of the test because a and b refer to stores inside them.
  TestWorld plain(fixtureAssets()), windows(copy.root());
  const DataManager& a = start(plain);
  const DataManager& b = start(windows);
  EXPECT_EQ(names(a), names(b));
  for (size_t c = 0; c < 3; ++c) {
    EXPECT_EQ(texts(a.queries[c]), texts(b.queries[c]));
    EXPECT_EQ(texts(a.answers[c]), texts(b.answers[c]));
  }
  // Equal pools alone would not show that each country still points at its own entries, so the
  // indexes are compared as well.
  for (size_t i = 0; i < a.countries.size(); ++i) {
    EXPECT_EQ(a.countries[i].questionIndexes, b.countries[i].questionIndexes);
    EXPECT_EQ(a.countries[i].answerIndexes, b.countries[i].answerIndexes);
  }
}

TEST(DataManager, AnEmptyStoreMeansEnglishAndWritesTheDefault) {
  TestWorld w(fixtureAssets());
  const DataManager& d = start(w);
  EXPECT_EQ(d.lang, LocalLanguage::EN);
  EXPECT_TRUE(w.engine.prefs().hasKey("LocalLanguage"));
  // The fallback of -1 differs from the 0 that stands for English, so a missing key could not pass
  // as the stored default.
  EXPECT_EQ(w.engine.prefs().getInt("LocalLanguage", -1), 0);
}

TEST(DataManager, ASavedTurkishChoiceLoadsTurkishContentFromTheStart) {
  TestWorld w(fixtureAssets());
  w.engine.prefs().setInt("LocalLanguage", 1);
  const DataManager& d = start(w);
  EXPECT_EQ(d.lang, LocalLanguage::TR);
  EXPECT_EQ(d.countries[0].name, "Fransa");
  EXPECT_EQ(d.uiTexts.front(), "Oyna");
}

TEST(DataManager, ALanguageSwitchReplacesTheContentButNotTheRivalsOrHandOver) {
  TestWorld w(fixtureAssets());
  DataManager& d = start(w);
  d.country = 2;
  // The reference is held across the reload, so the old value stays alive and the new one can't
  // have the same address. That gives the last comparison its meaning.
  const QuestionVariableRef englishCapital = d.answers[0][0];
  const std::vector<std::string> rivals = d.botNames;
  d.lang = LocalLanguage::TR;
  d.SaveLanguage();
  d.ReadFile();
  EXPECT_EQ(w.engine.prefs().getInt("LocalLanguage"), 1);
  EXPECT_EQ(d.countries[1].name, "Almanya");
  EXPECT_EQ(d.uiTexts[1], "Dil");
  EXPECT_EQ(d.country, 2);
  EXPECT_EQ(d.botNames, rivals);
  EXPECT_EQ(englishCapital->text, "Paris");  // values handed out earlier stay as they were
  EXPECT_NE(d.answers[0][0], englishCapital);
}

// Placement keys end in the country id, so "Placement2" belongs to Japan. Countries without a
// saved placement get -1, which does not count as completed, and the -1 is written back: the last
// check would read its fallback 0 if the key were absent.
TEST(DataManager, TheSplashOrderListsTheSavedPlacementsUnderTheCountries) {
  TestWorld w(fixtureAssets());
  w.engine.prefs().setInt("Placement2", 1);
  Managers m;
  w.scene("Splash", [&](engine::Scene& s) { m = addManagers(s); });
  EXPECT_EQ(m.player->save.placementNames, (std::vector<std::string>{"France", "Germany", "Japan", "Brazil"}));
  EXPECT_EQ(m.player->save.placements, (std::vector<int32_t>{-1, -1, 1, -1}));
  EXPECT_EQ(m.player->save.completedCount, 1);
  EXPECT_EQ(w.engine.prefs().getInt("Placement3", 0), -1);
}

// Here the store is added before the save, the reverse of addManagers. The store then has no save
// to list the placements in, so it logs the problem and the list stays empty.
TEST(DataManager, StartingBeforeThePlayersSaveIsReported) {
  engine::Log::drain();
  TestWorld w(fixtureAssets());
  PlayerData* player = nullptr;
  w.scene("Splash", [&](engine::Scene& s) {
    engine::Object& o = s.create("Managers");
    o.add<DataManager>().applySettings(s.engine().settings());
    player = &o.add<PlayerData>();
  });
  EXPECT_TRUE(engine::Log::contains("started before the player's save"));
  EXPECT_TRUE(player->save.placements.empty());
}

TEST(DataManager, TheFirstStoreSurvivesLoadsAndALaterCopyRemovesItself) {
  TestWorld w(fixtureAssets());
  DataManager& first = start(w);
  EXPECT_EQ(DataManager::instance, &first);
  w.engine.scenes().add("Other", 2, [](engine::Scene&) {});
  w.engine.scenes().loadNow("Other");
  EXPECT_EQ(DataManager::instance, &first);
  ASSERT_NE(w.engine.find("Managers"), nullptr);

  DataManager* second = nullptr;
  // The saved language changes after the first store has loaded, so the country name tells which
  // of the two stores is being read.
  w.engine.prefs().setInt("LocalLanguage", 1);
  w.scene("Again", [&](engine::Scene& s) { second = addManagers(s, "Managers2").data; });
  // The copy still read its own content before it goes.
  EXPECT_EQ(second->countries[0].name, "Fransa");
  EXPECT_EQ(first.countries[0].name, "France");
  // The copy is removed with this frame, so second must not be used from here on.
  w.frames(1);
  EXPECT_EQ(w.engine.find("Managers2"), nullptr);
  EXPECT_EQ(DataManager::instance, &first);
}

TEST(DataManager, ABrokenTableIsReportedAndTheRestLoads) {
  AssetCopy copy;
  copy.write("Data/EN Data.txt",
             "header\n"
             "1;FR;France;France;Capital?;Paris;Flag?;id=Flagsfr;Continent?;Europe\n"
             "2;DE;Germany;Germany;Capital?;;Flag?;id=Flags_de;Continent?;Europe\n"
             "2;JP;Japan;Japan;Capital?;Tokyo\n");
  engine::Log::drain();
  TestWorld w(copy.root());
  const DataManager& d = start(w);
  EXPECT_TRUE(engine::Log::contains(
      "Data/EN Data.txt:2: record 1, field 7 (answer of column 1): the picture reference 'Flagsfr' needs a '_'"));
  EXPECT_TRUE(engine::Log::contains(
      "Data/EN Data.txt:3: record 2, field 5 (answer of column 0): a filled query needs an answer"));
  EXPECT_TRUE(
      engine::Log::contains("Data/EN Data.txt:4: record 2, field 0 (index): the index 2 is used already on line 3"));
  EXPECT_TRUE(engine::Log::contains("Data/EN Data.txt:5: an empty line is not a record"));
  EXPECT_TRUE(engine::Log::contains("no record has the index 3"));
  // Three records, so three ids: the one no good record has holds a country without questions.
  ASSERT_EQ(names(d), (std::vector<std::string>{"France", "Germany", ""}));
  EXPECT_TRUE(d.countries[2].questionIndexes.empty());
  // The empty answer to "Capital?" leaves -1, so code that follows an answer index has to check
  // for it first.
  EXPECT_EQ(d.countries[1].answerIndexes[0], -1);
  // The broken reference keeps its kind, without a picture.
  EXPECT_EQ(d.answers[1][0]->type, QuestionVariable::VarType::Sprite);
  EXPECT_EQ(d.answers[1][0]->sprite, nullptr);
}

TEST(DataManager, ABadIndexKeepsEveryOtherCountryAndItsSavedPlacementInPlace) {
  AssetCopy copy;
  const std::string table = copy.read("Data/EN Data.txt");
  // Keeps everything up to the line feed before Germany's record, writes "two" in place of its "2"
  // and goes on from ";DE;", so nothing but the index changes.
  copy.write("Data/EN Data.txt", table.substr(0, table.find("\n2;DE;") + 1) + "two" + table.substr(table.find(";DE;")));
  TestWorld w(copy.root());
  w.engine.prefs().setInt("Placement2", 4);  // a race in Japan, finished before the table was damaged
  Managers m;
  w.scene("Splash", [&](engine::Scene& s) { m = addManagers(s); });
  // Four records still give four ids, and the one without a good record is left blank. If the list
  // closed up instead, Japan would move from id 2 to id 1 and lose the placement saved under
  // "Placement2".
  EXPECT_EQ(names(*m.data), (std::vector<std::string>{"France", "", "Japan", "Brazil"}));
  EXPECT_TRUE(m.data->countries[1].answerIndexes.empty());
  EXPECT_EQ(m.player->save.placementNames[2], "Japan");
  EXPECT_EQ(m.player->save.placements[2], 4);
}

TEST(DataManager, AMissingPictureIsReportedAndLeavesTheValueWithoutOne) {
  AssetCopy copy;
  copy.remove("Flags/jp.png");
  engine::Log::drain();
  TestWorld w(copy.root());
  const DataManager& d = start(w);
  // The value keeps its place in the pool and its Sprite type, so code that draws it has to expect
  // a null picture.
  const QuestionVariable& flag = *d.answers[1][static_cast<size_t>(d.countries[2].answerIndexes[1])];
  EXPECT_EQ(flag.type, QuestionVariable::VarType::Sprite);
  EXPECT_EQ(flag.sprite, nullptr);
  EXPECT_TRUE(engine::Log::contains("there is no picture 'Flags/jp'"));
}

// The header is dropped and the final line break counts as a separator, so an empty third name
// follows "Ada" and "Kaan". The store keeps it, while the content check reports such a line as a
// problem.
TEST(DataManager, ARivalFileEndingInALineBreakGivesAnEmptyLastName) {
  AssetCopy copy;
  copy.write("Data/Bot Names.txt", "names\r\nAda\r\nKaan\r\n");
  TestWorld w(copy.root());
  const DataManager& d = start(w);
  EXPECT_EQ(d.botNames, (std::vector<std::string>{"Ada", "Kaan", ""}));
}

// Both messages are expected from one start, so a missing question table must not keep the store
// from trying the rival names.
TEST(DataManager, MissingFilesLeaveAnEmptyStoreAndAClearError) {
  AssetCopy copy;
  copy.remove("Data/EN Data.txt");
  copy.remove("Data/Bot Names.txt");
  engine::Log::drain();
  TestWorld w(copy.root());
  const DataManager& d = start(w);
  EXPECT_TRUE(d.countries.empty());
  EXPECT_TRUE(d.botNames.empty());
  EXPECT_TRUE(engine::Log::contains("The question table Data/EN Data.txt is missing"));
  EXPECT_TRUE(engine::Log::contains("The rival names Data/Bot Names.txt are missing"));
}

TEST(DataManager, CheckTypeBuildsEachKindOfValue) {
  TestWorld w(fixtureAssets());
  DataManager& d = start(w);
  const auto picture = d.CheckType("id=Flags_fr");
  EXPECT_EQ(picture->type, QuestionVariable::VarType::Sprite);
  EXPECT_EQ(picture->sprite, w.engine.resources().picture("Flags/fr"));
  // The '*' asks for a text with a picture. The text ends at the comma, the four characters "skip"
  // are passed over, and "Flags_de_big" gives Flags/de because pieces after the second are
  // ignored.
  const auto both = d.CheckType("*Which flag?,skipFlags_de_big");
  EXPECT_EQ(both->type, QuestionVariable::VarType::TextSprite);
  EXPECT_EQ(both->text, "Which flag?");
  EXPECT_EQ(both->sprite, w.engine.resources().picture("Flags/de"));
  EXPECT_EQ(d.CheckType("iD=Flags_fr")->type, QuestionVariable::VarType::Text);
}

}  // namespace
}  // namespace atlas
