#pragma once
#include <string>
#include <vector>

namespace atlas {

// One fault in a content file, with enough of its place for the author to find it.
struct ContentProblem {
  std::string file;  // resource file, e.g. "Data/EN Data.txt"
  int line = 0;      // line of the file from 1; 0 when the fault concerns the whole file
  int record = 0;    // the record's index (field 0) when it has one, else 0
  int field = -1;    // field of the record, or -1
  std::string message;

  // "Data/EN Data.txt:12: record 11, field 7 (answer of column 1): <message>"
  std::string describe() const;
};

using ContentProblems = std::vector<ContentProblem>;

// What a field of a question-table record holds: "index", "name", "query of column 2", ...
std::string fieldRole(int field);

// Writes each problem to the log as one error line.
void logProblems(const ContentProblems& problems);

}  // namespace atlas
