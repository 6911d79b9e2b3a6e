/*
 * Checks text layout and drawing against the real font files, since the limits tested depend on
 * true glyph widths. The layout tests call layoutText with a box and compare the lines, widths and
 * pixel size it returns. The rim test draws one letter into a bitmap and scans a single row of
 * pixels. All the tests share one Fonts object, so none of them may depend on it being fresh.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/Fonts.h"
#include "engine/render/gl/LabelCache.h"

using engine::gl::Fonts;
using engine::gl::layoutText;

namespace {

// The font is built on the first call and kept for the whole run, so later tests reuse it.
Fonts& fonts() {
  static Fonts f(ATLAS_SOURCE_DIR "/assets");
  return f;
}

}  // namespace

TEST(TextLayout, TheFontHasEveryTurkishLetter) {
  // Without a font file the test ends here instead of failing all 24 glyph checks, 12 letters in
  // two weights.
  ASSERT_FALSE(fonts().regularFile().empty());
  for (bool bold : {false, true}) {
    for (char32_t ch : {U'İ', U'ı', U'Ğ', U'ğ', U'Ş', U'ş', U'Ç', U'ç', U'Ö', U'ö', U'Ü', U'ü'})
      EXPECT_TRUE(fonts().hasGlyph(bold, ch)) << std::hex << static_cast<uint32_t>(ch) << (bold ? " bold" : "");
  }
}

TEST(TextLayout, BreaksAtSpacesAndNewlinesToFitTheWidth) {
  const std::string text = "Başkenti neresidir? Türkiye\nAnkara";
  const auto wide = layoutText(fonts(), text, false, 40, 0, true, {4000, 4000});
  EXPECT_EQ(wide.lines.size(), 2u);
  const auto narrow = layoutText(fonts(), text, false, 40, 0, true, {260, 4000});
  ASSERT_GT(narrow.lines.size(), 2u);
  EXPECT_EQ(narrow.lines.back(), "Ankara");
  // widths runs parallel to lines, so the same index gives a line and its measured width.
  for (size_t i = 0; i < narrow.lines.size(); ++i) EXPECT_LE(narrow.widths[i], 260) << narrow.lines[i];
  // Without wrap only the newline breaks.
  EXPECT_EQ(layoutText(fonts(), text, false, 40, 0, false, {260, 4000}).lines.size(), 2u);
  // A word wider than the box keeps a line of its own.
  const auto word = layoutText(fonts(), "Muvaffakiyetsizleştiricileştiriveremeyebileceklerimizdenmişsinizcesine a",
                               false, 40, 0, true, {200, 4000});
  ASSERT_EQ(word.lines.size(), 2u);
  EXPECT_GT(word.widths[0], 200);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFitsButNotBelowTheMinimum) {
  const std::string text = "Hangi ülkenin bayrağı bu?";
  const auto full = layoutText(fonts(), text, false, 80, 0, false, {300, 100});
  EXPECT_EQ(full.pixelSize, 80);
  const auto shrunk = layoutText(fonts(), text, false, 80, 10, false, {300, 100});
  EXPECT_LT(shrunk.pixelSize, 80);
  EXPECT_LE(shrunk.width, 300);
  // One pixel larger must break the width or the height limit, which proves that the shrunk size
  // is the largest that fits and not just one that does.
  const auto bigger = layoutText(fonts(), text, false, shrunk.pixelSize + 1, 0, false, {300, 100});
  EXPECT_FALSE(bigger.width <= 300 && bigger.height() <= 100);
  // With a minimum of 60 the layout stops there, even if the text is still too big for the box.
  const auto floor = layoutText(fonts(), text, false, 80, 60, false, {300, 100});
  EXPECT_EQ(floor.pixelSize, 60);
}

TEST(TextLayout, ARimWrapsTheLettersInItsOwnColourAndWidth) {
  // A capital I is a plain bar: across its middle the row reads rim, letter, rim.
  const int rim = 4, pixels = 80;
  // The bitmap leaves room for the rim on both sides, and the letter is drawn at (rim, rim) to
  // match.
  const int width = fonts().measure(true, pixels, "I") + 2 * rim, height = fonts().lineHeight(true, pixels) + 2 * rim;
  const engine::gl::LabelStyle style{true, pixels, {255, 255, 255}, rim, {200, 0, 0}};
  const auto bitmap = fonts().draw({{"I", {rim, rim}}}, {width, height}, style);
  ASSERT_EQ(bitmap.width, width);
  const int row = rim + fonts().lineHeight(true, pixels) / 2;
  auto px = [&](int x) { return &bitmap.rgba[(static_cast<size_t>(row) * width + x) * 4]; };
  int firstOpaque = -1, firstLetter = -1;
  for (int x = 0; x < width; ++x) {
    if (firstOpaque < 0 && px(x)[3] == 255) firstOpaque = x;
    // The rim has no green and the letter is white, so a green value above 250 marks the first
    // column that is all letter and no blend.
    if (firstLetter < 0 && px(x)[1] > 250) firstLetter = x;
  }
  ASSERT_GE(firstOpaque, 0);
  ASSERT_GT(firstLetter, firstOpaque);
  EXPECT_EQ(px(firstOpaque)[0], 200);
  EXPECT_EQ(px(firstOpaque)[1], 0) << "the rim is the outline colour";
  EXPECT_NEAR(firstLetter - firstOpaque, rim, 1) << "the rim is as wide as asked";
  EXPECT_EQ(px(0)[3], 0) << "nothing beyond the rim";
  // Without a rim the same bar starts where the letter does.
  const auto plain = fonts().draw({{"I", {rim, rim}}}, {width, height}, {true, pixels, {255, 255, 255}, 0, {}});
  int plainFirst = -1;
  for (int x = 0; x < width && plainFirst < 0; ++x)
    if (plain.rgba[(static_cast<size_t>(row) * width + x) * 4 + 3] > 128) plainFirst = x;
  // The letter must stay where it was, so that adding a rim only grows outwards.
  EXPECT_NEAR(plainFirst, firstLetter, 1);
}
