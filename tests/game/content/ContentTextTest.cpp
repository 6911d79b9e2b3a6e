#include <gtest/gtest.h>

#include "game/content/ContentText.h"

namespace atlas {
namespace {

struct BreakCase {
  const char* raw;
  const char* normalised;
};

TEST(ContentText, EveryLineBreakStyleBecomesOneSeparator) {
  const BreakCase cases[] = {
      {"a\nb", "a%b"},        {"a\r\nb", "a%b"}, {"a\rb", "a%b"},
      {"a\n\nb", "a%b"},       // an empty line written with line feeds alone vanishes
      {"a\r\n\r\nb", "a%%b"},  // with carriage return and line feed it stays an empty line
      {"a%%b", "a%b"},        {"%%%", "%%"},     {" a ;b ", " a ;b "},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(normaliseLineBreaks(c.raw), c.normalised) << "raw: " << c.raw;
}

TEST(ContentText, LinesKnowWhereTheyStandInTheFile) {
  const auto crlf = splitContentLines("head\r\n\r\nx\r\ny");
  ASSERT_EQ(crlf.size(), 4u);
  EXPECT_EQ(crlf[1].text, "");
  EXPECT_EQ(crlf[1].line, 2);
  EXPECT_EQ(crlf[2].text, "x");
  EXPECT_EQ(crlf[2].line, 3);
  EXPECT_EQ(crlf[3].line, 4);

  const auto lf = splitContentLines("head\n\nx\n");
  ASSERT_EQ(lf.size(), 3u);  // the empty line vanished, the final line break left an empty last line
  EXPECT_EQ(lf[1].text, "x");
  EXPECT_EQ(lf[1].line, 3);
  EXPECT_EQ(lf[2].text, "");
  EXPECT_EQ(lf[2].line, 4);
}

struct LineCase {
  const char* raw;
  std::vector<int> lines;  // the file line of each content line
};

TEST(ContentText, EveryLineNextToALiteralPercentKeepsItsFileLine) {
  const LineCase cases[] = {
      {"h\nA%B\nC", {1, 2, 2, 3}},
      {"h\nA%%%B\nC", {1, 2, 2, 2, 3}},       // the empty line stands between the two separators
      {"h\r\nA%\r\nC", {1, 2, 2, 3}},         // "%" with the line break after it leaves an empty line
      {"h\r\nA%\r\n\r\nC", {1, 2, 2, 3, 4}},  // and an empty line of the file stays on its own line
      {"h\rA%B\rC", {1, 2, 2, 3}},            // carriage returns alone
      {"h\nA\n%\nC", {1, 2, 3, 4}},           // a line holding only "%"
      {"h\nA%\r%B\nC", {1, 2, 3, 3, 4}},
  };
  for (const LineCase& c : cases) {
    std::vector<int> lines;
    for (const ContentLine& l : splitContentLines(c.raw)) lines.push_back(l.line);
    EXPECT_EQ(lines, c.lines) << "raw: " << c.raw;
  }
}

TEST(ContentText, EmptyLinesThatTheRuleSwallowsAreFound) {
  const LineCase cases[] = {
      {"a\n\nb", {2}},           {"a\r\rb", {2}}, {"a\n\n\nb", {2}},  // the third break leaves one empty line
      {"a\r\n\r\nb", {}},        {"a%\n\nb", {}},  // the "%" takes the first break: the empty line stays
      {"a\nb\n\n\n\nc", {3, 5}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(vanishingEmptyLines(c.raw), c.lines) << "raw: " << c.raw;
}

TEST(ContentText, SplitKeepsEmptyPieces) {
  EXPECT_EQ(splitAt(";a;;b;", ';'), (std::vector<std::string>{"", "a", "", "b", ""}));
  EXPECT_EQ(splitAt("", ';'), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace atlas
