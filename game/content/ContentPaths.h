#pragma once
#include <string>
#include <string_view>

#include "game/content/LocalLanguage.h"

namespace atlas {

// The content resources, by path under the asset root without extension.
inline std::string questionTablePath(LocalLanguage lang) { return "Data/" + std::string(languageName(lang)) + " Data"; }
inline std::string uiTextPath(LocalLanguage lang) { return "Data/" + std::string(languageName(lang)) + " UI Data"; }
inline constexpr std::string_view kBotNamesPath = "Data/Bot Names";

// The file behind a text resource path, as content errors name it.
inline std::string textFileName(std::string_view path) { return std::string(path) + ".txt"; }

}  // namespace atlas
