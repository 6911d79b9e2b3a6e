#pragma once
#include <string>
#include <string_view>

namespace engine::utf8 {

// Number of characters (code points) in a UTF-8 string.
size_t length(std::string_view s);
// The first `count` characters.
std::string truncate(std::string_view s, size_t count);
// Everything but the last character.
std::string dropLast(std::string_view s);
// The text without control characters (U+0000 to U+001F, U+007F to U+009F) and without bytes that are
// not well-formed UTF-8.
std::string withoutControls(std::string_view s);
// One line of text: every run of white space (line breaks and tabs included) becomes one space, the
// white space at both ends goes, and so do control characters.
std::string singleLine(std::string_view s);
// The text without the white space at both ends (spaces, tabs, line breaks, no-break and wide spaces).
std::string trim(std::string_view s);

}  // namespace engine::utf8
