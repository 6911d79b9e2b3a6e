// The question tables: a whole table file read the way the content store reads it (lines, records in
// index order, the pools of each column, the form of every cell), and what that reading promises.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/content/CellForm.h"
#include "game/content/ContentText.h"
#include "game/content/QuestionTable.h"

namespace {
constexpr int kColumns = 10;

void require(bool promise) {
  if (!promise) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<atlas::ContentLine> lines =
      atlas::splitContentLines(std::string_view(reinterpret_cast<const char*>(data), size));
  lines.erase(lines.begin());  // the header line
  atlas::ContentProblems problems;
  const auto records = atlas::orderRecords(lines, "fuzz.txt", problems);
  const atlas::TableStrings table = atlas::collectStrings(records, kColumns, "fuzz.txt", problems);
  require(table.countries.size() == records.size());
  for (const atlas::Country& c : table.countries) {
    require(c.questionIndexes.size() == c.answerIndexes.size() && c.questionIndexes.size() <= kColumns);
    for (size_t k = 0; k < c.questionIndexes.size(); ++k) {
      const int q = c.questionIndexes[k], a = c.answerIndexes[k];
      require((q < 0) == (a < 0));
      require(q < static_cast<int>(table.queries[k].size()) && a < static_cast<int>(table.answers[k].size()));
    }
  }
  for (const auto* pools : {&table.queries, &table.answers})
    for (const auto& column : *pools)
      for (const std::string& cell : column) atlas::readCell(cell);
  for (const atlas::ContentProblem& p : problems) p.describe();
  engine::Log::drain();
  return 0;
}
