/*
 * Checks how the text of a question table becomes records and then pools of strings. The body is
 * split into lines, the lines are put into slots by their index, and the strings of each column
 * are gathered into pools that the countries point into by number. Both later stages add to one
 * list of problems instead of stopping at the first, so the tests look at the result and the
 * reports side by side.
 */
#include <gtest/gtest.h>

#include "game/content/QuestionTable.h"

namespace atlas {
namespace {

const std::string kFile = "Data/EN Data.txt";

// Records of a table whose header is line 1.
RecordSlots order(const std::string& body, ContentProblems& problems) {
  return orderRecords(splitNormalisedLines(body, 2), kFile, problems);
}

TableStrings read(const std::string& body, int columns, ContentProblems& problems) {
  // The slots are filled before the strings are gathered, so pool entries follow index order, not
  // file order.
  return collectStrings(order(body, problems), columns, kFile, problems);
}

TEST(QuestionTable, RecordsStandInIndexOrderWhateverTheFileOrder) {
  ContentProblems problems;
  const auto records = order("3;a;b;Third%1;a;b;First%2;a;b;Second", problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(records.size(), 3u);
  ASSERT_TRUE(records[0] && records[1] && records[2]);
  EXPECT_EQ(records[0]->fields[3], "First");
  EXPECT_EQ(records[1]->fields[3], "Second");
  EXPECT_EQ(records[2]->fields[3], "Third");
  EXPECT_EQ(records[0]->line, 3);  // where it stands in the file
}

TEST(QuestionTable, EqualCellsOfAColumnShareOnePoolEntry) {
  ContentProblems problems;
  const auto t = read("1;;;A;q0;x;q1;Europe%2;;;B;q0;y;q1;Europe%3;;;C;q0b;x;q1;Asia", 2, problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(t.countries.size(), 3u);
  // Both countries answer "Europe" in column 1 and hold pool number 0; "Asia" comes next and gets
  // 1.
  EXPECT_EQ(t.countries[0].answerIndexes[1], t.countries[1].answerIndexes[1]);
  EXPECT_EQ(t.answers[1], (std::vector<std::string>{"Europe", "Asia"}));
  // The same string in another column is a value of its own.
  EXPECT_EQ(t.queries[0], (std::vector<std::string>{"q0", "q0b"}));
  EXPECT_EQ(t.answers[0], (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(t.countries[2].answerIndexes[0], 0);
}

TEST(QuestionTable, AnEmptyQueryMeansNoQuestionInThatColumn) {
  ContentProblems problems;
  const auto t = read("1;;;A;;ignored;q1;a1%2;;;B;q0;a0;q1;a1", 2, problems);
  EXPECT_TRUE(problems.empty());
  // Country 0 has no query in column 0, so it holds -1 there and "ignored" never enters the pool.
  // Pool numbers count per column, which is why q1 is number 0 of column 1.
  EXPECT_EQ(t.countries[0].questionIndexes, (std::vector<int>{-1, 0}));
  EXPECT_EQ(t.countries[0].answerIndexes, (std::vector<int>{-1, 0}));
  EXPECT_EQ(t.queries[0], (std::vector<std::string>{"q0"}));
  EXPECT_EQ(t.answers[0], (std::vector<std::string>{"a0"}));
}

TEST(QuestionTable, AFilledQueryBesideAnEmptyAnswerShiftsNoLaterAnswer) {
  ContentProblems problems;
  const auto t = read("1;;;A;q;%2;;;B;q2;b", 1, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].field, 5);
  // The empty answer holds -1 and takes no place in the pool, so "b" is number 0 and not 1.
  EXPECT_EQ(t.countries[0].answerIndexes[0], -1);
  EXPECT_EQ(t.countries[1].answerIndexes[0], 0);
  EXPECT_EQ(t.answers[0], (std::vector<std::string>{"b"}));
}

struct ErrorCase {
  const char* name;
  const char* body;
  int line, record, field;
  const char* fragment;
};

TEST(QuestionTable, EachContentErrorIsReportedWithItsPlace) {
  // Fields count from 0, with the name at 3 and pairs of query and answer from 4 on. A third pair
  // therefore starts at field 8, one pair too many for two columns.
  const ErrorCase cases[] = {
      {"index not a number", "1;;;A;q;a%x;;;B;q;a", 3, 0, 0, "'x' is not a whole number"},
      {"final line break", "1;;;A;q;a%", 3, 0, -1, "line break at the very end"},
      {"repeated index", "1;;;A;q;a%1;;;B;q;b", 3, 1, 0, "used already on line 2"},
      {"missing index", "1;;;A;q;a%3;;;C;q;c", 0, 0, -1, "no record has the index 2"},
      {"index out of range", "1;;;A;q;a%9;;;B;q;b", 3, 9, 0, "outside 1 to 2"},
      {"odd number of fields", "1;;;A;q;a;q2", 2, 1, -1, "even number of fields, this one 7"},
      {"more pairs than columns", "1;;;A;q;a;q2;a2;q3;a3", 2, 1, 8, "more pairs than the 2 question columns"},
      {"star cell without comma", "1;;;A;*Capital;a", 2, 1, 4, "needs a ','"},
      {"picture reference without underscore", "1;;;A;q;id=Flagsfr", 2, 1, 5, "needs a '_'"},
      {"filled query, empty answer", "1;;;A;q;a;q2;", 2, 1, 7, "needs an answer"},
      {"no name", "1;;", 2, 1, -1, "needs an index, two free fields and a name"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ContentProblems problems;
    read(c.body, 2, problems);
    // One body can raise several problems: with the indexes 1 and 3 in two records, 2 is missing
    // and 3 is out of range. The case is found by its fragment, not by its position.
    bool found = false;
    for (const ContentProblem& p : problems)
      if (p.message.find(c.fragment) != std::string::npos) {
        found = true;
        EXPECT_EQ(p.file, kFile);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.record, c.record);
        EXPECT_EQ(p.field, c.field);
      }
    EXPECT_TRUE(found) << (problems.empty() ? "no problem" : problems[0].describe());
  }
}

// The names by id, "-" where no good record has that id's index.
std::vector<std::string> namesById(const RecordSlots& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r ? r->fields[3] : "-");
  return out;
}

struct SlotCase {
  const char* name;
  const char* body;
  std::vector<std::string> ids;
};

TEST(QuestionTable, ABadIndexNeverMovesAGoodRecordToAnotherId) {
  // There are as many slots as records, bad ones included. In the last case five records give five
  // slots: 7 and -1 fall outside 1 to 5, and the second 2 loses to the first, which leaves A, B
  // and three gaps.
  const SlotCase cases[] = {
      {"unreadable", "1;;;A%x;;;B%3;;;C", {"A", "-", "C"}},
      {"missing", "1;;;A%3;;;C%4;;;D%5;;;E", {"A", "-", "C", "D"}},
      {"repeated", "2;;;B%2;;;B2%1;;;A", {"A", "B", "-"}},
      {"below 1", "0;;;Z%2;;;B%-1;;;N%1;;;A", {"A", "B", "-", "-"}},
      {"above the count", "1;;;A%9;;;G", {"A", "-"}},
      {"empty lines are no records", "1;;;A%%2;;;B%", {"A", "B"}},
      {"all at once", "2;;;B%2;;;B2%7;;;G%-1;;;N%1;;;A", {"A", "B", "-", "-", "-"}},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    ContentProblems problems;
    const RecordSlots records = order(c.body, problems);
    EXPECT_EQ(namesById(records), c.ids);
    for (size_t id = 0; id < records.size(); ++id)
      if (records[id]) {
        EXPECT_EQ(records[id]->index, static_cast<int>(id) + 1);
      }
    EXPECT_FALSE(problems.empty());
  }
}

TEST(QuestionTable, AnIdWithoutARecordHoldsACountryWithoutQuestions) {
  ContentProblems problems;
  // The unreadable index still counts as a record, so there are three slots and C keeps id 2.
  const auto t = read("1;;;A;q;a%x;;;B;q;b%3;;;C;q;c", 1, problems);
  ASSERT_EQ(t.countries.size(), 3u);
  EXPECT_EQ(t.countries[1].name, "");
  EXPECT_TRUE(t.countries[1].questionIndexes.empty());
  EXPECT_TRUE(t.countries[1].answerIndexes.empty());
  EXPECT_EQ(t.countries[2].name, "C");
  EXPECT_EQ(t.answers[0], (std::vector<std::string>{"a", "c"}));  // the left-out record adds nothing
  bool reported = false;
  for (const ContentProblem& p : problems)
    reported |= p.message == "no record has the index 2; country 1 has no questions";
  EXPECT_TRUE(reported);
}

TEST(QuestionTable, ProblemsNameFileLineRecordAndField) {
  // Field 7 is the answer of column 1 because pairs start at field 4: 7 - 4 = 3, which is pair 1,
  // second half.
  const ContentProblem p{"Data/EN Data.txt", 12, 11, 7, "a filled query needs an answer beside it"};
  EXPECT_EQ(p.describe(),
            "Data/EN Data.txt:12: record 11, field 7 (answer of column 1): a filled query needs an answer beside it");
  const ContentProblem whole{"Data/Bot Names.txt", 0, 0, -1, "has 3 rival names"};
  EXPECT_EQ(whole.describe(), "Data/Bot Names.txt: has 3 rival names");
}

}  // namespace
}  // namespace atlas
