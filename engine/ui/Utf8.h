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

}  // namespace engine::utf8
