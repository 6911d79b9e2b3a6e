/*
 * Turns a content problem into one readable line, leaving out whichever of line, record and field
 * is unset, and sends lists of such lines to the log.
 */
#include "game/content/ContentProblem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace atlas {

std::string fieldRole(int field) {
  if (field == 0) return "index";
  if (field == 1 || field == 2) return "free field";
  if (field == 3) return "name";
  // Pairs start at field 4: field 7 gives (7 - 4) / 2 = 1 and is odd, hence the answer of column
  // 1.
  const int column = (field - 4) / 2;
  return fmt::format("{} of column {}", field % 2 == 0 ? "query" : "answer", column);
}

std::string ContentProblem::describe() const {
  std::string place;
  if (record > 0) place = fmt::format("record {}", record);
  if (field >= 0) place += fmt::format("{}field {} ({})", place.empty() ? "" : ", ", field, fieldRole(field));
  std::string out = file;
  if (line > 0) out += fmt::format(":{}", line);
  out += ": ";
  if (!place.empty()) out += place + ": ";
  return out + message;
}

void logProblems(const ContentProblems& problems) {
  for (const ContentProblem& p : problems) engine::Log::error("Content error in {}", p.describe());
}

}  // namespace atlas
