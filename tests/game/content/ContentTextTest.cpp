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

TEST(ContentText, SplitKeepsEmptyPieces) {
  EXPECT_EQ(splitAt(";a;;b;", ';'), (std::vector<std::string>{"", "a", "", "b", ""}));
  EXPECT_EQ(splitAt("", ';'), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace atlas
