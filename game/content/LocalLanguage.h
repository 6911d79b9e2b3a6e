#pragma once
#include <string_view>

namespace atlas {

// The language the game speaks. The name is also the language part of the content file names
// ("Data/EN Data", "Data/TR UI Data"); the value is what the save keeps under "LocalLanguage".
enum class LocalLanguage : int { EN = 0, TR = 1 };

// "EN" or "TR"; a value outside the two (a hand-edited save) reads as English.
constexpr std::string_view languageName(LocalLanguage lang) { return lang == LocalLanguage::TR ? "TR" : "EN"; }

}  // namespace atlas
