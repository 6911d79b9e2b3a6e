#pragma once
#include <string>
#include <string_view>

#include "game/content/QuestionVariable.h"

namespace atlas {

// How one non-empty cell of the question table reads, before any picture is loaded:
//   "*text,xxxxFolder_name"  a text with a picture (the four characters after the "," are skipped,
//                            pieces after a second "," are ignored);
//   "id=Folder_name"         a picture alone (case-sensitive "id=");
//   anything else            a text, the whole cell.
// A picture reference is cut at "_": the folder, then the name; further pieces are ignored.
struct CellForm {
  QuestionVariable::VarType type = QuestionVariable::VarType::Text;
  std::string text;         // for a text and a text with a picture
  std::string picturePath;  // folder + "/" + name; empty when the cell has no usable reference
  std::string problem;      // why the cell breaks the content rules; empty when it keeps them
};

CellForm readCell(std::string_view cell);

}  // namespace atlas
