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

// Lines of text that is already normalised; line numbers count the pieces from `firstLine`.
std::vector<ContentLine> splitNormalisedLines(std::string_view normalised, int firstLine);

// `text` cut at every `separator`; n separators give n + 1 pieces, empty ones included.
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace atlas
