#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace engine {
class Settings;
}

namespace atlas {

// What the content has to satisfy beyond its file formats.
struct ContentRules {
  int columnCount = 0;   // question columns: the length of content.queryNames
  int choiceCount = 0;   // answers a question offers: questions.choiceCount
  int minBotNames = 8;   // a race flies eight rivals
  int minQuestions = 5;  // the race refuses a country with fewer questions
  // The user-interface text ids the code uses; unknown while the generated list is missing.
  std::optional<std::vector<int>> uiTextIds;

  // The game's own rules: its settings and the text ids of UiText.h.
  static ContentRules forGame(const engine::Settings& settings);
};

// Checks the content under `assetRoot` in both languages, the way the game reads it and more: the
// question tables (records, indexes, pairs, cell rules, enough questions for every country, answers the
// race can show, enough distinct answers per column, every picture present), the same country at every
// id in both languages (field 1 holds the country's code), the user-interface texts (every id the game uses
// present and filled in both, the same number of lines) and the rival names. Writes each problem as
// one line "file:line: record, field: what is wrong" to `out`, then a summary line, and returns the
// number of problems: 0 when the content is good.
int checkContent(const std::filesystem::path& assetRoot, const ContentRules& rules, std::ostream& out);

}  // namespace atlas
