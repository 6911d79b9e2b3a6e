#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/content/QuestionVariable.h"

namespace engine {
class Settings;
}

namespace atlas {

// The question on screen: its kind, how many answers to offer, the query, the offered answers and
// which of them is right. The values belong to the content store; the question only points at them.
class Question : public engine::ComponentT<Question> {
 public:
  enum class QuestionType : int { PreSelected = 0, InputFieldExact = 1, InputFieldClose = 2 };

  struct QuestionValues {
    QuestionType type = QuestionType::PreSelected;  // designer setting
    int choiceCount = 4;                            // designer setting: answers to offer, at least 1
    int correctAnswer = 0;                          // position of the right value in answers
    QuestionVariableRef query;
    std::vector<QuestionVariableRef> answers;  // in display order
  };

  QuestionValues questionValues;

  // A multiple-choice set from the right value and the column's whole pool (which holds it): distinct
  // random wrong answers in the order drawn, the right one at a uniformly random position. Values are
  // told apart by identity, as the pools hold each distinct cell once.
  void ChooseSelections(const QuestionVariableRef& correct, const std::vector<QuestionVariableRef>& possible);
  int GetCorrect() const { return questionValues.correctAnswer; }
  // The single answer of a typed-answer question.
  void SetAnswer(const QuestionVariableRef& correct);
  void SetQuery(const QuestionVariableRef& query) { questionValues.query = query; }
  const QuestionVariableRef& GetQuery() const { return questionValues.query; }
  const std::vector<QuestionVariableRef>& GetAnswers() const { return questionValues.answers; }

  // Reads type and choiceCount from the [questions] settings.
  void applySettings(const engine::Settings& settings);

  std::string typeName() const override { return "Question"; }
  void inspect(nlohmann::json& out) const override;
};

}  // namespace atlas
