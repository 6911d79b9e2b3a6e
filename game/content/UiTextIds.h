#pragma once
#include <optional>
#include <vector>

namespace atlas {

// The user-interface text ids that the game's code names: the generated list kAllUiTexts of UiText.h.
std::optional<std::vector<int>> usedUiTextIds();

}  // namespace atlas
