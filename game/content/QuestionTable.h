#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentProblem.h"
#include "game/content/ContentText.h"
#include "game/content/Country.h"

namespace atlas {

// The question table's grammar, kept apart from loading so that the game and the content check read
// a table the same way. Records are the lines after the header, fields are cut at ";": field 0 the
// record's index from 1, fields 1 and 2 free for the authors, field 3 the country's name, then one
// (query, answer) pair per question column.

struct TableRecord {
  int index = 0;  // field 0
  int line = 0;   // line of the file
  std::vector<std::string> fields;
};

// The records by id: slot k holds the record with index k + 1. A table of N records (its lines that are
// not empty) carries the indexes 1 to N once each. A record is left out when its index is not a whole
// number, lies outside 1 to N or repeats an earlier record's; an index that no good record carries leaves
// its slot empty. So a fault never moves a good record to another id. Every fault is added to `problems`.
using RecordSlots = std::vector<std::optional<TableRecord>>;

RecordSlots orderRecords(const std::vector<ContentLine>& lines, const std::string& file, ContentProblems& problems);

// The countries, one per slot, and, per question column, the distinct query and answer strings in order
// of first appearance; a country's indexes point into these lists. An empty slot becomes a country with
// no name and no columns, which the race refuses. An empty query cell means no question in
// that column (-1 for both indexes). A filled query needs a filled answer beside it, and a record may
// carry at most `columnCount` pairs; a pair that breaks a rule is reported and read as no question, and
// pairs beyond the last column are left out. Cells that break the cell rules are reported where they
// first appear.
struct TableStrings {
  std::vector<Country> countries;
  std::vector<std::vector<std::string>> queries;
  std::vector<std::vector<std::string>> answers;
};

TableStrings collectStrings(const RecordSlots& records, int columnCount, const std::string& file,
                            ContentProblems& problems);

}  // namespace atlas
