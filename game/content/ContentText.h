#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

// The line-break rule shared by every content file. Before anything is split, every line feed becomes
// "%", then every carriage return, then each "%%" becomes "%" in one left-to-right pass: a line break of
// either style becomes one "%", and an empty line written with carriage return and line feed leaves an
// empty line behind. "%" is therefore the line separator and can appear in no content text. Nothing
// is trimmed.
std::string normaliseLineBreaks(std::string_view raw);

// One line of a content file after that rule, with the line of the file (from 1) it starts on, so
// that a content error can point the author at the right place.
struct ContentLine {
  std::string text;
  int line = 0;
};

// The lines of a content file: the file normalised as above and split at every "%".
std::vector<ContentLine> splitContentLines(std::string_view raw);

// The file lines (from 1) of the empty lines that the rule above swallows: an empty line ended by a lone
// line feed or a lone carriage return after another such line break. Where lines are counted, as the
// user-interface texts are, each one moves every later line up by one.
std::vector<int> vanishingEmptyLines(std::string_view raw);

// Lines of text that is already normalised; line numbers count the pieces from `firstLine`.
std::vector<ContentLine> splitNormalisedLines(std::string_view normalised, int firstLine);

// Whether the character at `i` of a raw file ends a line of the file: "\r\n" is one line break, a lone
// "\r" or "\n" is one too. A literal "%" ends a content line but no line of the file.
bool endsLine(std::string_view raw, size_t i);

// `text` cut at every `separator`; n separators give n + 1 pieces, empty ones included.
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace atlas
