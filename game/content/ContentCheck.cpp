/*
 * Reads both languages' question tables and interface texts, plus the rival names, and gathers the
 * faults in one list before anything is printed. A Checker serves a single run: run() reads each
 * language, compares the two, then turns to the rival names, and checkContent writes out what was
 * collected. A reader returns nothing when its file is missing, so the languages are compared only
 * when both sides were read. Records are put in order by id first, because the countries and the
 * per-record checks are looked up by that same id.
 */
#include "game/content/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "game/content/CellForm.h"
#include "game/content/ContentPaths.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentText.h"
#include "game/content/QuestionTable.h"
#include "game/content/UiTextIds.h"

namespace atlas {

// Sets only what comes from outside the struct; the minimum numbers of rival names and questions
// keep their defaults.
ContentRules ContentRules::forGame(const engine::Settings& settings) {
  ContentRules rules;
  rules.columnCount = static_cast<int>(settings.getStrings("content.queryNames").size());
  rules.choiceCount = settings.getInt("questions.choiceCount");
  rules.uiTextIds = usedUiTextIds();
  return rules;
}

namespace {

// The order matters: run() stores results by position and afterwards treats slot 0 as English and
// slot 1 as Turkish.
constexpr LocalLanguage kLanguages[] = {LocalLanguage::EN, LocalLanguage::TR};

struct CheckedTable {
  std::string file;
  RecordSlots records;  // by id
};

class Checker {
 public:
  Checker(const std::filesystem::path& root, const ContentRules& rules) : resources_(root), rules_(rules) {}

  ContentProblems problems;
  std::vector<std::string> notes;
  int countries = 0;  // in the last table read

  // The faults found at the start do not end the run, so one pass reports as much as it can.
  void run() {
    if (!std::filesystem::is_directory(resources_.root()))
      fileProblem(resources_.root().string(), "the asset folder does not exist");
    if (rules_.columnCount < 1) fileProblem("settings.toml", "content.queryNames names no question column");
    if (rules_.choiceCount < 1) fileProblem("settings.toml", "questions.choiceCount must be at least 1");
    std::optional<CheckedTable> tables[2];
    std::optional<size_t> uiLines[2];
    for (int i = 0; i < 2; ++i) {
      tables[i] = checkTable(kLanguages[i]);
      uiLines[i] = checkUiTexts(kLanguages[i]);
    }
    if (tables[0] && tables[1]) compareTables(*tables[0], *tables[1]);
    // Text ids are line positions, so differing counts mean that some id exists in one language
    // only. The fault is booked on the Turkish file, with the English count beside it.
    if (uiLines[0] && uiLines[1] && *uiLines[0] != *uiLines[1])
      fileProblem(textFileName(uiTextPath(LocalLanguage::TR)),
                  fmt::format("has {} lines, {} has {}: both languages need the same texts", *uiLines[1],
                              textFileName(uiTextPath(LocalLanguage::EN)), *uiLines[0]));
    checkBotNames();
  }

 private:
  void fileProblem(const std::string& file, std::string message) {
    problems.push_back({file, 0, 0, -1, std::move(message)});
  }

  // Faults found here do not hold the text back: it is returned unchanged, so the format checks
  // that follow still run on it. Only a missing file gives nullopt.
  std::optional<std::string> read(std::string_view path) {
    auto text = resources_.text(path);
    if (!text) {
      fileProblem(textFileName(path), fmt::format("is missing under {}", resources_.root().string()));
      return std::nullopt;
    }
    const std::string file = textFileName(path);
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // text is not scanned.
    if (text->rfind("\xEF\xBB\xBF", 0) == 0)
      problems.push_back({file, 1, 0, -1, "starts with a byte-order mark, which would become part of its first line"});
    int line = 1;
    for (size_t i = 0; i < text->size(); ++i) {
      if ((*text)[i] == '%')
        problems.push_back({file, line, 0, -1, "'%' is read as a line break and cannot be used in content"});
      if (endsLine(*text, i)) ++line;
    }
    return text;
  }

  std::optional<CheckedTable> checkTable(LocalLanguage lang) {
    const std::string path = questionTablePath(lang);
    auto raw = read(path);
    if (!raw) return std::nullopt;
    CheckedTable table{textFileName(path), {}};
    std::vector<ContentLine> lines = splitContentLines(*raw);
    // Splitting gives at least one line even for an empty file, so there is a first element to
    // erase.
    lines.erase(lines.begin());  // the header
    table.records = orderRecords(lines, table.file, problems);
    if (table.records.empty()) fileProblem(table.file, "has no records");
    const TableStrings strings = collectStrings(table.records, rules_.columnCount, table.file, problems);
    countries = static_cast<int>(strings.countries.size());
    for (size_t id = 0; id < table.records.size(); ++id)
      if (table.records[id]) checkRecord(table.file, *table.records[id], strings.countries[id]);
    // Bounded by both counts, as there may be fewer answer pools than configured columns.
    for (int c = 0; c < rules_.columnCount && c < static_cast<int>(strings.answers.size()); ++c) {
      // Repeated answers share one pool entry. With four choices, a column whose countries use
      // only three different answers is reported, however many countries there are.
      const size_t distinct = strings.answers[static_cast<size_t>(c)].size();
      if (distinct < static_cast<size_t>(rules_.choiceCount))
        fileProblem(table.file, fmt::format("column {} has {} distinct answers, fewer than the {} a question offers", c,
                                            distinct, rules_.choiceCount));
    }
    return table;
  }

  void checkRecord(const std::string& file, const TableRecord& r, const Country& country) {
    // A record too short to reach field 3 is not reported as nameless here.
    if (r.fields.size() > 3 && country.name.empty())
      problems.push_back({file, r.line, r.index, 3, "the country has no name"});
    const int pairs = static_cast<int>(country.questionIndexes.size());
    if (pairs < rules_.columnCount)
      problems.push_back({file, r.line, r.index, -1,
                          fmt::format("a record carries all {} column pairs (two empty cells for a column without a "
                                      "question), this one {}",
                                      rules_.columnCount, pairs)});
    int questions = 0;
    for (int c = 0; c < pairs; ++c) {
      // Fields 0 to 3 come before the pairs, so column 2 has its query in field 8 and its answer
      // in field 9.
      const int queryField = 4 + 2 * c, answerField = queryField + 1;
      if (cell(r, queryField).empty()) {
        if (!cell(r, answerField).empty())
          problems.push_back({file, r.line, r.index, answerField,
                              "the query beside this answer is empty, so it is never asked; leave both cells empty "
                              "or write the query"});
        continue;
      }
      // A filled query may still have been given no index. Such a column does not count as a
      // question, and its pictures are not looked up.
      if (country.questionIndexes[static_cast<size_t>(c)] < 0) continue;
      ++questions;
      checkPicture(file, r, queryField);
      checkPicture(file, r, answerField);
      if (readCell(cell(r, answerField)).type == QuestionVariable::VarType::TextSprite)
        problems.push_back({file, r.line, r.index, answerField,
                            "an answer shows either its text or its picture: a text with a picture ('*') cannot be "
                            "an answer"});
    }
    // Counts only columns that yielded a question: with a minimum of 5, a country with six pairs
    // of which two are empty has 4 and is reported.
    if (questions < rules_.minQuestions)
      problems.push_back({file, r.line, r.index, -1,
                          fmt::format("the race needs at least {} questions for a country, this one has {}",
                                      rules_.minQuestions, questions)});
  }

  // A field past the end of the record reads as empty, so callers need no length check. The
  // fallback is static because a reference to it is returned.
  static const std::string& cell(const TableRecord& r, int field) {
    static const std::string kNone;
    return static_cast<size_t>(field) < r.fields.size() ? r.fields[static_cast<size_t>(field)] : kNone;
  }

  void checkPicture(const std::string& file, const TableRecord& r, int field) {
    const std::string& text = cell(r, field);
    if (text.empty()) return;
    const CellForm form = readCell(text);
    if (form.picturePath.empty()) return;  // a broken reference is reported with the cell rules
    // Tested before the lookup, so a path that fails here is neither searched for nor remembered.
    if (!engine::Resources::isSafeRelative(form.picturePath)) {
      problems.push_back({file, r.line, r.index, field,
                          fmt::format("the picture path '{}' leaves the asset folder", form.picturePath)});
      return;
    }
    // The path is looked up only the first time it is met; later cells reuse the answer. A missing
    // picture used in ten cells therefore costs one lookup but still gives ten problems, each with
    // its own place.
    auto [it, isNew] = pictureFound_.try_emplace(form.picturePath, false);
    if (isNew) it->second = resources_.locate(form.picturePath, {".png", ".jpg"}).has_value();
    if (!it->second)
      problems.push_back(
          {file, r.line, r.index, field,
           fmt::format("there is no picture {}.png (or .jpg) under the asset folder", form.picturePath)});
  }

  // Saved placements and the flag sheet are keyed by the country's id, so both languages need the same
  // country (field 1 holds its code) at every id.
  void compareTables(const CheckedTable& en, const CheckedTable& tr) {
    // Runs to the longer table, so ids beyond the end of the shorter one are reported as well.
    const size_t ids = std::max(en.records.size(), tr.records.size());
    for (size_t id = 0; id < ids; ++id) {
      // Null stands both for an id past the end and for an empty slot inside the table. An id
      // absent from both languages matches no branch below and passes silently.
      const TableRecord* e = id < en.records.size() && en.records[id] ? &*en.records[id] : nullptr;
      const TableRecord* t = id < tr.records.size() && tr.records[id] ? &*tr.records[id] : nullptr;
      if (e && t && cell(*e, 1) != cell(*t, 1))
        problems.push_back({tr.file, t->line, t->index, 1,
                            fmt::format("the country code is '{}' here but '{}' on line {} of {}: both languages need "
                                        "the same country under the same index",
                                        cell(*t, 1), cell(*e, 1), e->line, en.file)});
      else if (e && !t)
        problems.push_back({en.file, e->line, e->index, 0, fmt::format("{} has no record with this index", tr.file)});
      else if (t && !e)
        problems.push_back({tr.file, t->line, t->index, 0, fmt::format("{} has no record with this index", en.file)});
    }
  }

  // Returns the number of content lines for the comparison between languages, even when the ids in
  // use are unknown.
  std::optional<size_t> checkUiTexts(LocalLanguage lang) {
    const std::string path = uiTextPath(lang);
    auto raw = read(path);
    if (!raw) return std::nullopt;
    const std::string file = textFileName(path);
    // Text ids count lines, so a line that the line-break rule swallows moves every later text.
    for (int line : vanishingEmptyLines(*raw))
      problems.push_back({file, line, 0, -1,
                          "an empty line ended by a lone line feed (or carriage return) vanishes when the game reads "
                          "the file, and every later text id moves up by one"});
    const std::vector<ContentLine> lines = splitContentLines(*raw);
    const auto& used = rules_.uiTextIds;
    if (!used) {
      // This runs once per language; the test keeps the note from appearing twice.
      if (notes.empty())
        notes.push_back(
            "note: the text ids the game uses are not known (no kAllUiTexts in game/content/UiText.h), so they were "
            "not checked");
      return lines.size();
    }
    for (int id : *used) {
      // The negative test comes first, before the cast would turn such an id into a huge index.
      // With 40 lines the last valid id is 39, so 40 is reported.
      if (id < 0 || static_cast<size_t>(id) >= lines.size())
        fileProblem(file, fmt::format("the game uses text id {}, but the file has only {} lines (ids 0 to {})", id,
                                      lines.size(), static_cast<int>(lines.size()) - 1));
      else if (lines[static_cast<size_t>(id)].text.empty())
        problems.push_back({file, lines[static_cast<size_t>(id)].line, 0, -1,
                            fmt::format("text id {}, which the game uses, is empty", id)});
    }
    return lines.size();
  }

  void checkBotNames() {
    auto raw = read(kBotNamesPath);
    if (!raw) return;
    const std::string file = textFileName(kBotNamesPath);
    const std::vector<ContentLine> lines = splitContentLines(*raw);
    int names = 0;
    // Starts at 1 to pass over the header. "Names\nAda\n" splits into "Names", "Ada" and an empty
    // piece, giving one name and one problem.
    for (size_t i = 1; i < lines.size(); ++i) {
      if (!lines[i].text.empty())
        ++names;
      else
        problems.push_back(
            {file, lines[i].line, 0, -1, "an empty rival name (a line break at the very end of the file leaves one)"});
    }
    if (names < rules_.minBotNames)
      fileProblem(file, fmt::format("has {} rival names after its header line; a race needs at least {}", names,
                                    rules_.minBotNames));
  }

  engine::Resources resources_;
  ContentRules rules_;
  // Keyed by path without extension and shared by both languages, so a picture used in both tables
  // is looked up once.
  std::map<std::string, bool> pictureFound_;
};

}  // namespace

// Notes are printed but not counted: a run that could not check the text ids can still pass and
// return 0.
int checkContent(const std::filesystem::path& assetRoot, const ContentRules& rules, std::ostream& out) {
  Checker checker(assetRoot, rules);
  checker.run();
  for (const ContentProblem& p : checker.problems) out << p.describe() << '\n';
  for (const std::string& n : checker.notes) out << n << '\n';
  if (checker.problems.empty())
    out << fmt::format("Content check passed: {} countries, {} question columns, both languages\n", checker.countries,
                       rules.columnCount);
  else
    out << fmt::format("Content check found {} problem{}\n", checker.problems.size(),
                       checker.problems.size() == 1 ? "" : "s");
  return static_cast<int>(checker.problems.size());
}

}  // namespace atlas
