#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/ContentText.h"
#include "game/content/Country.h"
#include "game/content/LocalLanguage.h"
#include "game/content/QuestionVariable.h"

namespace engine {
class Settings;
}

namespace atlas {

struct CellForm;

// The content store and the hand-over point between scenes. When its object is created it reads the
// saved language, the question table and the user-interface texts of that language and the rival
// names, and hands the fresh country list to the player's saved placements; the first store survives
// every later scene load, a later copy loads once on its own fields and then removes its object.
// Content errors never stop the game: each is logged as one line naming the file, the line, the
// record and the field, and the rest of the table loads.
class DataManager : public engine::Component {
 public:
  std::vector<Country> countries;  // the position is the country's id
  // Designer setting; only its length is read: the number of question columns.
  std::vector<std::string> queryNames;
  std::vector<std::vector<QuestionVariableRef>> queries;  // per column, distinct values in order of first use
  std::vector<std::vector<QuestionVariableRef>> answers;
  std::vector<std::string> uiTexts;  // the position is the text id
  std::vector<std::string> botNames;
  int country = 0;  // the country of the next or current race
  LocalLanguage lang = LocalLanguage::EN;
  static DataManager* instance;
  bool returning = false;  // the main menu is being entered from a finished race
  int placement = 0;       // how the race just finished ended, 1 to 9

  // Loads the question table and the user-interface texts of `lang`.
  void ReadFile();
  // Rebuilds countries and pools from the question table's text after its header, already normalised.
  void ReadData(const std::string& input);
  // The value of one non-empty cell.
  QuestionVariableRef CheckType(const std::string& input);
  void LoadBots();
  // The saved language, or English written as the default when none is saved.
  void LoadLanguage();
  void SaveLanguage();

  // Reads the designer settings of the [content] section.
  void applySettings(const engine::Settings& settings);
  int columnCount() const { return static_cast<int>(queryNames.size()); }

  std::string typeName() const override { return "DataManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  void readTable(const std::vector<ContentLine>& records);
  QuestionVariableRef makeValue(const CellForm& form);
};

}  // namespace atlas
