#include <gtest/gtest.h>

#include "game/content/CellForm.h"

namespace atlas {
namespace {

using VarType = QuestionVariable::VarType;

struct CellCase {
  const char* cell;
  VarType type;
  const char* text;
  const char* picture;
  bool problem;
};

TEST(CellForm, ReadsEachFormOfCell) {
  const CellCase cases[] = {
      {"Paris", VarType::Text, "Paris", "", false},
      {"id=Flags_fr", VarType::Sprite, "", "Flags/fr", false},
      // Only the exact lower-case "id=" makes a picture.
      {"ID=Flags_fr", VarType::Text, "ID=Flags_fr", "", false},
      {"Id=Flags_fr", VarType::Text, "Id=Flags_fr", "", false},
      {"id", VarType::Text, "id", "", false},
      // A picture reference uses its first two pieces only.
      {"id=Flags_fr_old", VarType::Sprite, "", "Flags/fr", false},
      // The four characters after the first comma are skipped whatever they are; a third piece is ignored.
      {"*Capital,abcdMaps_fr,Other_x", VarType::TextSprite, "Capital", "Maps/fr", false},
      {"*Capital,____Maps_fr", VarType::TextSprite, "Capital", "Maps/fr", false},
      {"*Capital", VarType::TextSprite, "Capital", "", true},
      {"*Capital,abc", VarType::TextSprite, "Capital", "", true},
      {"id=Flagsfr", VarType::Sprite, "", "", true},
      {"id=", VarType::Sprite, "", "", true},
      {"id=_fr", VarType::Sprite, "", "", true},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.cell);
    const CellForm form = readCell(c.cell);
    EXPECT_EQ(form.type, c.type);
    EXPECT_EQ(form.text, c.text);
    EXPECT_EQ(form.picturePath, c.picture);
    EXPECT_EQ(!form.problem.empty(), c.problem) << form.problem;
  }
}

}  // namespace
}  // namespace atlas
