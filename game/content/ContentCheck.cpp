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

ContentRules ContentRules::forGame(const engine::Settings& settings) {
  ContentRules rules;
  rules.columnCount = static_cast<int>(settings.getStrings("content.queryNames").size());
  rules.choiceCount = settings.getInt("questions.choiceCount");
  rules.uiTextIds = usedUiTextIds();
  return rules;
}

namespace {

constexpr LocalLanguage kLanguages[] = {LocalLanguage::EN, LocalLanguage::TR};

struct CheckedTable {
  std::string file;
  std::vector<TableRecord> records;
};

class Checker {
 public:
  Checker(const std::filesystem::path& root, const ContentRules& rules) : resources_(root), rules_(rules) {}

  ContentProblems problems;
  std::vector<std::string> notes;
  int countries = 0;  // in the last table read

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

  std::optional<std::string> read(std::string_view path) {
    auto text = resources_.text(path);
    if (!text) {
      fileProblem(textFileName(path), fmt::format("is missing under {}", resources_.root().string()));
      return std::nullopt;
    }
    const std::string file = textFileName(path);
    if (text->rfind("\xEF\xBB\xBF", 0) == 0)
      problems.push_back({file, 1, 0, -1, "starts with a byte-order mark, which would become part of its first line"});
    int line = 1;
    for (size_t i = 0; i < text->size(); ++i) {
      if ((*text)[i] == '\n') ++line;
      if ((*text)[i] == '%')
        problems.push_back({file, line, 0, -1, "'%' is read as a line break and cannot be used in content"});
    }
    return text;
  }

  std::optional<CheckedTable> checkTable(LocalLanguage lang) {
    const std::string path = questionTablePath(lang);
    auto raw = read(path);
    if (!raw) return std::nullopt;
    CheckedTable table{textFileName(path), {}};
    std::vector<ContentLine> lines = splitContentLines(*raw);
    lines.erase(lines.begin());  // the header
    table.records = orderRecords(lines, table.file, problems);
    if (table.records.empty()) fileProblem(table.file, "has no records");
    const TableStrings strings = collectStrings(table.records, rules_.columnCount, table.file, problems);
    countries = static_cast<int>(strings.countries.size());

    for (size_t i = 0; i < table.records.size(); ++i) {
      const TableRecord& r = table.records[i];
      const Country& country = strings.countries[i];
      if (r.fields.size() > 3 && country.name.empty())
        problems.push_back({table.file, r.line, r.index, 3, "the country has no name"});
      const int pairs = static_cast<int>(country.questionIndexes.size());
      if (pairs < rules_.columnCount)
        problems.push_back(
            {table.file, r.line, r.index, -1,
             fmt::format("the race asks all {} columns, but this record carries {} pairs", rules_.columnCount, pairs)});
      for (int c = 0; c < pairs; ++c) {
        const int queryField = 4 + 2 * c;
        if (cell(r, queryField).empty())
          problems.push_back(
              {table.file, r.line, r.index, queryField, "the race asks every column, so the query cannot be empty"});
        if (country.questionIndexes[static_cast<size_t>(c)] < 0) continue;
        checkPicture(table.file, r, queryField);
        checkPicture(table.file, r, queryField + 1);
      }
    }
    for (int c = 0; c < rules_.columnCount && c < static_cast<int>(strings.answers.size()); ++c) {
      const size_t distinct = strings.answers[static_cast<size_t>(c)].size();
      if (distinct < static_cast<size_t>(rules_.choiceCount))
        fileProblem(table.file, fmt::format("column {} has {} distinct answers, fewer than the {} a question offers", c,
                                            distinct, rules_.choiceCount));
    }
    return table;
  }

  static const std::string& cell(const TableRecord& r, int field) {
    static const std::string kNone;
    return static_cast<size_t>(field) < r.fields.size() ? r.fields[static_cast<size_t>(field)] : kNone;
  }

  void checkPicture(const std::string& file, const TableRecord& r, int field) {
    const std::string& text = cell(r, field);
    if (text.empty()) return;
    const CellForm form = readCell(text);
    if (form.picturePath.empty()) return;  // a broken reference is reported with the cell rules
    if (!engine::Resources::isSafeRelative(form.picturePath)) {
      problems.push_back({file, r.line, r.index, field,
                          fmt::format("the picture path '{}' leaves the asset folder", form.picturePath)});
      return;
    }
    auto [it, isNew] = pictureFound_.try_emplace(form.picturePath, false);
    if (isNew) it->second = resources_.locate(form.picturePath, {".png", ".jpg"}).has_value();
    if (!it->second)
      problems.push_back(
          {file, r.line, r.index, field,
           fmt::format("there is no picture {}.png (or .jpg) under the asset folder", form.picturePath)});
  }

  void compareTables(const CheckedTable& en, const CheckedTable& tr) {
    std::map<int, const TableRecord*> english;
    for (const TableRecord& r : en.records) english[r.index] = &r;
    for (const TableRecord& r : tr.records) {
      auto it = english.find(r.index);
      if (it == english.end()) {
        problems.push_back({tr.file, r.line, r.index, 0, fmt::format("{} has no record with this index", en.file)});
        continue;
      }
      const TableRecord& e = *it->second;
      if (cell(r, 1) != cell(e, 1))
        problems.push_back({tr.file, r.line, r.index, 1,
                            fmt::format("the country code is '{}' here but '{}' on line {} of {}: both languages need "
                                        "the same country under the same index",
                                        cell(r, 1), cell(e, 1), e.line, en.file)});
      english.erase(it);
    }
    for (const auto& [index, r] : english)
      problems.push_back({en.file, r->line, index, 0, fmt::format("{} has no record with this index", tr.file)});
  }

  std::optional<size_t> checkUiTexts(LocalLanguage lang) {
    const std::string path = uiTextPath(lang);
    auto raw = read(path);
    if (!raw) return std::nullopt;
    const std::string file = textFileName(path);
    // Text ids count lines, so a line that the line-break rule swallows moves every later text.
    int fileLine = 1;
    for (size_t i = 0; i < raw->size(); ++i) {
      if ((*raw)[i] != '\n') continue;
      ++fileLine;
      if (i + 1 < raw->size() && (*raw)[i + 1] == '\n')
        problems.push_back({file, fileLine, 0, -1,
                            "an empty line ended by a line feed alone vanishes when the game reads the file, and "
                            "every later text id moves up by one"});
    }
    const std::vector<ContentLine> lines = splitContentLines(*raw);
    const auto& used = rules_.uiTextIds;
    if (!used) {
      if (notes.empty())
        notes.push_back(
            "note: the text ids the game uses are not known (no kAllUiTexts in game/content/UiText.h), so they were "
            "not checked");
      return lines.size();
    }
    for (int id : *used) {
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
  std::map<std::string, bool> pictureFound_;
};

}  // namespace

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
