/*
 * Fills the list of offered answers and the position of the right one. ChooseSelections draws a
 * shuffled set for multiple choice, and SetAnswer stores the single answer of a typed question;
 * each checks the type first, so applySettings should run before either. When a call is refused
 * with an error, the earlier answers stay in place.
 */
#include "game/questions/Question.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace atlas {
namespace {

// Indexed by the value of QuestionType when reading settings and when inspecting, so the order
// must match the enum.
constexpr const char* kTypeNames[] = {"PreSelected", "InputFieldExact", "InputFieldClose"};

// Distinct objects of `possible` other than `correct`.
size_t distinctOthers(const QuestionVariableRef& correct, const std::vector<QuestionVariableRef>& possible) {
  // Compares pointers, not contents. With A as the right answer, the pool {A, A, B, C} counts 2.
  std::vector<const QuestionVariable*> seen;
  for (const auto& p : possible)
    if (p != correct && std::find(seen.begin(), seen.end(), p.get()) == seen.end()) seen.push_back(p.get());
  return seen.size();
}

}  // namespace

void Question::ChooseSelections(const QuestionVariableRef& correct, const std::vector<QuestionVariableRef>& possible) {
  QuestionValues& v = questionValues;
  if (v.type != QuestionType::PreSelected) {
    engine::Log::warning("This question type does not need random selection! Consider using SetAnswer() instead.");
    // Even the wrong kind of call leaves a usable question, with the right value as its single
    // answer.
    v.answers = {correct};
    v.correctAnswer = 0;
    return;
  }
  // Offering 4 answers takes a pool of at least 4 entries with 3 distinct wrong ones among them.
  const int n = v.choiceCount;
  // A pool with repeated objects could pass the length test and still not hold n - 1 wrong answers;
  // drawing from it would never end, so it fails the same way a short pool does.
  if (n < 1 || possible.size() < static_cast<size_t>(n) ||
      distinctOthers(correct, possible) < static_cast<size_t>(n - 1)) {
    engine::Log::error("No non-overlapping sets of length {} exist within the given answer set.", n);
    return;
  }
  engine::Random& random = engine().random();
  const int poolSize = static_cast<int>(possible.size());
  std::vector<QuestionVariableRef> slots(static_cast<size_t>(n));
  for (int i = 0; i < n - 1; ++i) {
    QuestionVariableRef pick;
    // Draws again on the right answer or on a repeat. The search covers just the i slots already
    // filled; the distinctOthers test above guarantees that an unused wrong answer is left to
    // find.
    do {
      pick = possible[static_cast<size_t>(random.range(0, poolSize))];
    } while (pick == correct || std::find(slots.begin(), slots.begin() + i, pick) != slots.begin() + i);
    slots[static_cast<size_t>(i)] = std::move(pick);
  }
  slots[static_cast<size_t>(n - 1)] = correct;
  // The right answer trades places with slot a. For n = 4 and a = 1, the slots W0 W1 W2 R become
  // W0 R W2 W1; a = 3 swaps the last slot with itself and changes nothing.
  const int a = random.range(0, n);
  std::swap(slots[static_cast<size_t>(a)], slots[static_cast<size_t>(n - 1)]);
  v.correctAnswer = a;
  v.answers = std::move(slots);
}

void Question::SetAnswer(const QuestionVariableRef& correct) {
  if (questionValues.type == QuestionType::PreSelected) {
    engine::Log::error("SetAnswer() is not supported for preselected questions, use ChooseSelections() instead!");
    return;
  }
  questionValues.answers = {correct};
  questionValues.correctAnswer = 0;
}

void Question::applySettings(const engine::Settings& settings) {
  // Stored before the type is checked, so it takes effect even when the type is unknown. A count
  // below 1 is refused later, in ChooseSelections.
  questionValues.choiceCount = settings.getInt("questions.choiceCount", questionValues.choiceCount);
  const std::string type = settings.getString("questions.type", kTypeNames[0]);
  const auto* found = std::find(std::begin(kTypeNames), std::end(kTypeNames), type);
  if (found == std::end(kTypeNames)) {
    engine::Log::error("The question type '{}' in the settings is unknown; questions stay multiple choice", type);
    return;
  }
  // The distance from the start of the table is the enum value: "InputFieldClose" stands at 2.
  questionValues.type = static_cast<QuestionType>(found - std::begin(kTypeNames));
}

void Question::inspect(nlohmann::json& out) const {
  const QuestionValues& v = questionValues;
  out = {{"questionValues",
          {{"type", kTypeNames[static_cast<int>(v.type)]},
           {"choiceCount", v.choiceCount},
           {"correctAnswer", v.correctAnswer},
           {"query", v.query},
           {"answers", v.answers}}}};
}

}  // namespace atlas
