/*
 * Turns the lines of a question table into countries and per-column string lists, in two passes.
 * orderRecords() splits each line and puts it in the slot its index names, whatever order the
 * lines come in. collectStrings() then walks the slots and replaces the query and answer strings
 * with positions in lists without duplicates. Both passes add what they find wrong to the same
 * problem list and carry on, so one run reports the faults of the whole table.
 */
#include "game/content/QuestionTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "game/content/CellForm.h"

namespace atlas {
namespace {

// The whole string must be used up: "12" gives 12, while "", "12a", " 12" and a number too large
// for int give nothing. "-3" is accepted here and falls to the caller's range check.
std::optional<int> wholeNumber(const std::string& s) {
  int value = 0;
  const char* end = s.data() + s.size();
  const auto [at, ec] = std::from_chars(s.data(), end, value);
  if (ec != std::errc() || at != end) return std::nullopt;
  return value;
}

// The distinct strings of one column in order of first appearance, with a quick way back from a
// string to its position (the keys view the records' own strings).
struct Pool {
  // A reference to a list owned by the caller, which must not move while the pool is in use.
  std::vector<std::string>& strings;
  std::unordered_map<std::string_view, int> positions;

  // The position of `cell`, appending it when it is new.
  int indexOf(const std::string& cell, bool& isNew) {
    // The size is read before the append, so a new string gets the position it is about to take:
    // with two strings stored, the third gets 2. A known string keeps its old position.
    const auto [it, added] = positions.try_emplace(cell, static_cast<int>(strings.size()));
    isNew = added;
    if (added) strings.push_back(cell);
    return it->second;
  }
};

}  // namespace

RecordSlots orderRecords(const std::vector<ContentLine>& lines, const std::string& file, ContentProblems& problems) {
  // The count comes first because the range check needs it. Lines left out later still count: with
  // 3 filled lines the index 4 is out of range even if one of the 3 is bad.
  const int n =
      static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const ContentLine& l) { return !l.text.empty(); }));
  RecordSlots slots(static_cast<size_t>(n));
  for (const ContentLine& l : lines) {
    if (l.text.empty()) {
      problems.push_back(
          {file, l.line, 0, -1, "an empty line is not a record (a line break at the very end of the file leaves one)"});
      continue;
    }
    TableRecord r{0, l.line, splitAt(l.text, ';')};
    const auto index = wholeNumber(r.fields[0]);
    if (!index) {
      problems.push_back({file, l.line, 0, 0,
                          fmt::format("the index '{}' is not a whole number; this record is left out", r.fields[0])});
      continue;
    }
    r.index = *index;
    if (r.index < 1 || r.index > n) {
      problems.push_back({file, r.line, r.index, 0,
                          fmt::format("the index {} is outside 1 to {} (the table has {} records); this record is "
                                      "left out",
                                      r.index, n, n)});
      continue;
    }
    // Index 1 goes to slot 0. The first record to claim a slot keeps it.
    std::optional<TableRecord>& slot = slots[static_cast<size_t>(r.index - 1)];
    if (slot) {
      problems.push_back(
          {file, r.line, r.index, 0,
           fmt::format("the index {} is used already on line {}; this record is left out", r.index, slot->line)});
      continue;
    }
    slot = std::move(r);
  }
  // Gaps can be told only after the last line, since records may come in any order.
  for (size_t k = 0; k < slots.size(); ++k)
    if (!slots[k])
      problems.push_back(
          {file, 0, 0, -1, fmt::format("no record has the index {}; country {} has no questions", k + 1, k)});
  return slots;
}

TableStrings collectStrings(const RecordSlots& records, int columnCount, const std::string& file,
                            ContentProblems& problems) {
  TableStrings out;
  // The outer lists get their final size before the pools take references into them; resizing them
  // later could leave those references dangling.
  out.queries.resize(static_cast<size_t>(std::max(columnCount, 0)));
  out.answers.resize(out.queries.size());
  std::vector<Pool> queryPools, answerPools;
  for (size_t c = 0; c < out.queries.size(); ++c) {
    queryPools.push_back({out.queries[c], {}});
    answerPools.push_back({out.answers[c], {}});
  }
  auto checkCell = [&](const TableRecord& r, int field) {
    const CellForm form = readCell(r.fields[static_cast<size_t>(field)]);
    if (!form.problem.empty()) problems.push_back({file, r.line, r.index, field, form.problem});
  };
  for (const std::optional<TableRecord>& slot : records) {
    // The placeholder keeps the later countries at their own ids: if slot 1 is empty, slot 2 still
    // becomes country 2.
    if (!slot) {
      out.countries.emplace_back(std::string(), std::vector<int>(), std::vector<int>());
      continue;
    }
    const TableRecord& r = *slot;
    const int fieldCount = static_cast<int>(r.fields.size());
    // A wrong field count is reported, but the record is still read as far as its fields go.
    if (fieldCount < 4)
      problems.push_back({file, r.line, r.index, -1, "a record needs an index, two free fields and a name"});
    else if (fieldCount % 2 != 0)
      problems.push_back(
          {file, r.line, r.index, -1, fmt::format("a record has an even number of fields, this one {}", fieldCount)});
    std::vector<int> queryIndexes, answerIndexes;
    // Pair c sits in fields 4 + 2c and 5 + 2c, so a record of 8 fields has pairs at 4, 5 and 6, 7.
    for (int c = 0; 4 + 2 * c < fieldCount; ++c) {
      if (c >= columnCount) {
        problems.push_back({file, r.line, r.index, 4 + 2 * c,
                            fmt::format("the record carries more pairs than the {} question columns; the rest is "
                                        "left out",
                                        columnCount)});
        break;
      }
      const int queryField = 4 + 2 * c, answerField = queryField + 1;
      const std::string& query = r.fields[static_cast<size_t>(queryField)];
      const bool hasAnswer = answerField < fieldCount && !r.fields[static_cast<size_t>(answerField)].empty();
      // An answer field that is absent altogether means an odd field count, which is reported
      // above, so only an empty one is reported here.
      if (!query.empty() && !hasAnswer && answerField < fieldCount)
        problems.push_back({file, r.line, r.index, answerField, "a filled query needs an answer beside it"});
      if (query.empty() || !hasAnswer) {
        // The -1 holds the column's place, so that position c in both index lists stays question
        // column c. A short record simply ends with shorter lists.
        queryIndexes.push_back(-1);
        answerIndexes.push_back(-1);
        continue;
      }
      bool isNew = false;
      queryIndexes.push_back(queryPools[static_cast<size_t>(c)].indexOf(query, isNew));
      // Only the first appearance in a column is checked, so a bad cell shared by many countries
      // is reported once.
      if (isNew) checkCell(r, queryField);
      answerIndexes.push_back(
          answerPools[static_cast<size_t>(c)].indexOf(r.fields[static_cast<size_t>(answerField)], isNew));
      if (isNew) checkCell(r, answerField);
    }
    out.countries.emplace_back(fieldCount > 3 ? r.fields[3] : std::string(), std::move(queryIndexes),
                               std::move(answerIndexes));
  }
  return out;
}

}  // namespace atlas
