#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {
class Picture;
}

namespace atlas {

// One value of a question column: a text, a picture, or a text with a picture. Built once by the
// content store and never changed; questions point at the store's values and tell them apart by
// identity, so the values are handed around as shared references.
class QuestionVariable {
 public:
  enum class VarType : int { Text = 0, Sprite = 1, TextSprite = 2 };

  explicit QuestionVariable(std::string text);
  explicit QuestionVariable(engine::Picture* sprite);
  QuestionVariable(std::string text, engine::Picture* sprite);

  const VarType type;
  engine::Picture* const sprite;          // null when absent (a text, or a picture that was not found)
  const std::optional<std::string> text;  // absent for a picture

  // Equal by the receiver's own kind: texts for a text, pictures for a picture, both for a text with
  // a picture. Any other kind, or no other value, is unequal.
  bool Equals(const QuestionVariable* other) const;

 private:
  QuestionVariable(VarType type, engine::Picture* sprite, std::optional<std::string> text);
};

using QuestionVariableRef = std::shared_ptr<const QuestionVariable>;

// {"type": "Text", "text": ..., "sprite": picture path}: what the automation protocol shows.
void to_json(nlohmann::json& out, const QuestionVariable& value);
// null for no value.
void to_json(nlohmann::json& out, const QuestionVariableRef& value);

}  // namespace atlas
