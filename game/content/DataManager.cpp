/*
 * Fills the public lists from the content files and keeps the first store reachable through the
 * static instance. The order in created() matters: the language chooses the files, and the saved
 * placements need the finished country list. Table lines are ordered, reduced to distinct cells
 * per column and turned into shared values. Countries refer to those values by position, so
 * countries and pools are rebuilt together.
 */
#include "game/content/DataManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "game/content/CellForm.h"
#include "game/content/ContentPaths.h"
#include "game/content/QuestionTable.h"
#include "game/progress/PlayerData.h"

namespace atlas {

DataManager* DataManager::instance = nullptr;

namespace {
constexpr const char* kLanguageKey = "LocalLanguage";
}

void DataManager::created() {
  if (!instance) {
    instance = this;
    object().keepAcrossLoads();
  } else {
    object().destroy();  // this copy still loads below, on its own fields
  }
  LoadLanguage();
  ReadFile();
  if (PlayerData::instance)
    PlayerData::instance->InitPlacementList(countries);
  else
    engine::Log::error("The content store started before the player's save: the saved placements are not listed");
  LoadBots();
}

// Only the store that holds the pointer clears it; otherwise the removal of a later copy would cut
// off the surviving one.
void DataManager::destroyed() {
  if (instance == this) instance = nullptr;
}

// Needed before the table is read, since readTable takes its column count from the length of this
// list.
void DataManager::applySettings(const engine::Settings& settings) {
  queryNames = settings.getStrings("content.queryNames");
}

void DataManager::LoadLanguage() {
  engine::Prefs& prefs = engine().prefs();
  if (prefs.hasKey(kLanguageKey)) {
    lang = static_cast<LocalLanguage>(prefs.getInt(kLanguageKey));
  } else {
    prefs.setInt(kLanguageKey, 0);
    lang = LocalLanguage::EN;
  }
}

// Saves the choice only; the loaded table and texts stay as they are until ReadFile runs again.
void DataManager::SaveLanguage() { engine().prefs().setInt(kLanguageKey, static_cast<int>(lang)); }

void DataManager::ReadFile() {
  engine::Resources& res = engine().resources();
  const std::string table = questionTablePath(lang);
  std::vector<ContentLine> records;
  if (auto raw = res.text(table)) {
    records = splitContentLines(*raw);
    records.erase(records.begin());  // the header line
  } else {
    engine::Log::error("The question table {} is missing: no countries are loaded", textFileName(table));
  }
  // Also runs with no records when the file is missing, so countries and pools from an earlier
  // language do not linger.
  readTable(records);

  const std::string texts = uiTextPath(lang);
  uiTexts.clear();
  if (auto raw = res.text(texts)) {
    for (ContentLine& l : splitContentLines(*raw)) uiTexts.push_back(std::move(l.text));
  } else {
    engine::Log::error("The user-interface texts {} are missing", textFileName(texts));
  }
}

void DataManager::ReadData(const std::string& input) { readTable(splitNormalisedLines(input, 2)); }

void DataManager::readTable(const std::vector<ContentLine>& lines) {
  const std::string file = textFileName(questionTablePath(lang));
  ContentProblems problems;
  // Both steps add to the same list, so the faults of ordering and of collecting are logged
  // together.
  TableStrings table = collectStrings(orderRecords(lines, file, problems), columnCount(), file, problems);
  logProblems(problems);

  countries = std::move(table.countries);
  auto toValues = [&](const std::vector<std::vector<std::string>>& columns) {
    std::vector<std::vector<QuestionVariableRef>> pools(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
      for (const std::string& cell : columns[c]) {
        const CellForm form = readCell(cell);
        QuestionVariableRef value = makeValue(form);
        if (!form.picturePath.empty() && !value->sprite)
          engine::Log::error("Content error in {}: column {}: there is no picture '{}' for the cell '{}'", file, c,
                             form.picturePath, cell);
        // Pushed even when its picture is missing: questionIndexes and answerIndexes are positions
        // in these pools, so dropping one value would shift every later one.
        pools[c].push_back(std::move(value));
      }
    }
    return pools;
  };
  queries = toValues(table.queries);
  answers = toValues(table.answers);
}

QuestionVariableRef DataManager::CheckType(const std::string& input) { return makeValue(readCell(input)); }

// The picture is looked up only when the form has a path. A picture cell with a broken reference
// still gives a value of its type, holding a null picture.
QuestionVariableRef DataManager::makeValue(const CellForm& form) {
  engine::Picture* picture = form.picturePath.empty() ? nullptr : engine().resources().picture(form.picturePath);
  switch (form.type) {
    case QuestionVariable::VarType::TextSprite:
      return std::make_shared<const QuestionVariable>(form.text, picture);
    case QuestionVariable::VarType::Sprite:
      return std::make_shared<const QuestionVariable>(picture);
    case QuestionVariable::VarType::Text:
      break;
  }
  return std::make_shared<const QuestionVariable>(form.text);
}

void DataManager::LoadBots() {
  botNames.clear();
  auto raw = engine().resources().text(kBotNamesPath);
  if (!raw) {
    engine::Log::error("The rival names {} are missing", textFileName(kBotNamesPath));
    return;
  }
  auto lines = splitContentLines(*raw);
  // Skips the header line. Empty lines are kept as empty names, so a line break at the end of the
  // file adds one.
  for (size_t i = 1; i < lines.size(); ++i) botNames.push_back(std::move(lines[i].text));
}

void DataManager::inspect(nlohmann::json& out) const {
  nlohmann::json list = nlohmann::json::array();
  for (const Country& c : countries)
    list.push_back({{"name", c.name}, {"questionIndexes", c.questionIndexes}, {"answerIndexes", c.answerIndexes}});
  out = {{"countries", std::move(list)}, {"queryNames", queryNames}, {"queries", queries}, {"answers", answers},
         {"uiTexts", uiTexts},           {"botNames", botNames},     {"country", country}, {"lang", languageName(lang)},
         {"returning", returning},       {"placement", placement}};
}

}  // namespace atlas
