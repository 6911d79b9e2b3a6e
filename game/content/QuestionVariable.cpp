/*
 * Builds, compares and writes out question values. The public constructors all go through the
 * private one, which keeps the kind in step with the parts that are filled: a picture has no text,
 * and a text has a null sprite.
 */
#include "game/content/QuestionVariable.h"

#include <nlohmann/json.hpp>

#include "engine/io/Picture.h"

namespace atlas {

QuestionVariable::QuestionVariable(VarType t, engine::Picture* s, std::optional<std::string> x)
    : type(t), sprite(s), text(std::move(x)) {}

QuestionVariable::QuestionVariable(std::string text) : QuestionVariable(VarType::Text, nullptr, std::move(text)) {}

QuestionVariable::QuestionVariable(engine::Picture* sprite) : QuestionVariable(VarType::Sprite, sprite, std::nullopt) {}

QuestionVariable::QuestionVariable(std::string text, engine::Picture* sprite)
    : QuestionVariable(VarType::TextSprite, sprite, std::move(text)) {}

// The receiver's kind picks which parts are compared. Pictures are compared by pointer, so two
// separate Picture objects are unequal even if their paths match.
bool QuestionVariable::Equals(const QuestionVariable* other) const {
  if (!other) return false;
  switch (type) {
    case VarType::Text:
      return text == other->text;
    case VarType::Sprite:
      return sprite == other->sprite;
    case VarType::TextSprite:
      return text == other->text && sprite == other->sprite;
  }
  return false;
}

namespace {
const char* typeName(QuestionVariable::VarType t) {
  switch (t) {
    case QuestionVariable::VarType::Text:
      return "Text";
    case QuestionVariable::VarType::Sprite:
      return "Sprite";
    case QuestionVariable::VarType::TextSprite:
      return "TextSprite";
  }
  // Reached only by a number cast to VarType that is none of its enumerators.
  return "?";
}
}  // namespace

// A picture value has no "text" key and a text value no "sprite" key. A picture that was not found
// is written as a null "sprite", which keeps it apart from a plain text.
void to_json(nlohmann::json& out, const QuestionVariable& value) {
  out = {{"type", typeName(value.type)}};
  if (value.text) out["text"] = *value.text;
  if (value.type != QuestionVariable::VarType::Text)
    out["sprite"] = value.sprite ? nlohmann::json(value.sprite->path()) : nlohmann::json();
}

void to_json(nlohmann::json& out, const QuestionVariableRef& value) {
  if (value)
    to_json(out, *value);
  else
    out = nullptr;
}

}  // namespace atlas
