#pragma once
#include <string>

namespace atlas {

class DataManager;

// The user-interface text `id` in the loaded language, or an empty text (with a log line) when the
// content store or that line is missing.
std::string localText(const DataManager* content, int id);

}  // namespace atlas
