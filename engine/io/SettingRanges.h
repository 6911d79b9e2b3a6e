#pragma once
#include <string_view>

namespace engine {

// The range a number of the designer settings must lie in. A "*" in the key stands for one whole part
// of a dotted key ("scenery.*.wait" holds for every scenery table); for a list, every element must lie
// in the range. A value outside it is logged with its key and range, and the caller's default is used.
struct SettingRange {
  std::string_view key;
  double min;
  double max;
};

// The range that holds for `key`, or null when no line of the table names it.
const SettingRange* settingRange(std::string_view key);

}  // namespace engine
