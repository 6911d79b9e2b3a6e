#include <gtest/gtest.h>

#include "engine/render/gl/Fonts.h"
#include "engine/render/gl/LabelCache.h"

using engine::gl::Fonts;
using engine::gl::layoutText;

namespace {

Fonts& fonts() {
  static Fonts f(ATLAS_SOURCE_DIR "/assets");
  return f;
}

}  // namespace

TEST(TextLayout, TheFontHasEveryTurkishLetter) {
  ASSERT_FALSE(fonts().regularFile().empty());
  for (bool bold : {false, true}) {
    TTF_Font* f = fonts().get(bold, 40);
    ASSERT_NE(f, nullptr);
    for (Uint32 ch : {U'İ', U'ı', U'Ğ', U'ğ', U'Ş', U'ş', U'Ç', U'ç', U'Ö', U'ö', U'Ü', U'ü'})
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, ch)) << std::hex << ch << (bold ? " bold" : "");
  }
}

TEST(TextLayout, BreaksAtSpacesAndNewlinesToFitTheWidth) {
  const std::string text = "Başkenti neresidir? Türkiye\nAnkara";
  const auto wide = layoutText(fonts(), text, false, 40, 0, true, {4000, 4000});
  EXPECT_EQ(wide.lines.size(), 2u);
  const auto narrow = layoutText(fonts(), text, false, 40, 0, true, {260, 4000});
  ASSERT_GT(narrow.lines.size(), 2u);
  EXPECT_EQ(narrow.lines.back(), "Ankara");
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
  const auto bigger = layoutText(fonts(), text, false, shrunk.pixelSize + 1, 0, false, {300, 100});
  EXPECT_FALSE(bigger.width <= 300 && bigger.height() <= 100);
  const auto floor = layoutText(fonts(), text, false, 80, 60, false, {300, 100});
  EXPECT_EQ(floor.pixelSize, 60);
}
