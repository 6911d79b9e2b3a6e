/*
 * Sorts one table cell into text, picture or both by its first characters, and rewrites a picture
 * reference as a resource path. A fault is noted in the returned form instead of stopping the
 * read, and a broken reference leaves the picture path empty, so the caller decides what to do
 * with it.
 */
#include "game/content/CellForm.h"

#include <fmt/format.h>

#include "game/content/ContentText.h"

namespace atlas {
namespace {

void readPictureReference(std::string_view reference, CellForm& form) {
  const auto pieces = splitAt(reference, '_');
  if (pieces.size() < 2) {
    form.problem = fmt::format("the picture reference '{}' needs a '_' between its folder and its name", reference);
    return;
  }
  if (pieces[0].empty() || pieces[1].empty()) {
    form.problem = fmt::format("the picture reference '{}' has an empty folder or name", reference);
    return;
  }
  form.picturePath = pieces[0] + "/" + pieces[1];
}

}  // namespace

CellForm readCell(std::string_view cell) {
  CellForm form;
  if (!cell.empty() && cell.front() == '*') {
    form.type = QuestionVariable::VarType::TextSprite;
    const auto pieces = splitAt(cell, ',');
    form.text = pieces[0].substr(1);
    if (pieces.size() < 2) {
      form.problem = "a cell that starts with '*' needs a ',' before its picture reference";
    } else if (pieces[1].size() <= 4) {
      form.problem = "a '*' cell skips four characters after its ',' and then needs a picture reference";
    } else {
      // For "*Paris,0001City_Tower" the second piece is "0001City_Tower"; dropping four characters
      // leaves "City_Tower", which becomes the path "City/Tower".
      readPictureReference(std::string_view(pieces[1]).substr(4), form);
    }
    return form;
  }
  if (cell.size() >= 3 && cell.substr(0, 3) == "id=") {
    form.type = QuestionVariable::VarType::Sprite;
    readPictureReference(cell.substr(3), form);
    return form;
  }
  form.text = std::string(cell);
  return form;
}

}  // namespace atlas
