/*
 * Checks how a question picks the answers it offers. ChooseSelections() takes the right answer and
 * a pool, draws distinct wrong ones and places the right one at random; GetAnswers() and
 * GetCorrect() then return the list and the right answer's index. SetAnswer() is the counterpart
 * for typed questions, which hold a single answer. Misuse shows only in the log, so the tests
 * drain it and check both the message and what the question kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Settings.h"
#include "game/questions/Question.h"
#include "tests/game/content/ContentFixture.h"

namespace atlas {
namespace {

using Type = Question::QuestionType;

// Each value is an object of its own. The tests compare pointers, so two values are equal only
// when they are the same object.
std::vector<QuestionVariableRef> pool(int n) {
  std::vector<QuestionVariableRef> values;
  for (int i = 0; i < n; ++i) values.push_back(std::make_shared<const QuestionVariable>("answer " + std::to_string(i)));
  return values;
}

class QuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scene("Race", [&](engine::Scene& s) { question = &s.create("Question").add<Question>(); });
    // Messages logged while the scene was built are discarded, so that tests can count exactly
    // those they cause.
    engine::Log::drain();
  }
  testsupport::TestWorld world{contenttest::fixtureAssets()};
  Question* question = nullptr;
};

TEST_F(QuestionTest, APoolOfExactlyChoiceCountIsOfferedWhole) {
  const auto values = pool(4);
  question->questionValues.choiceCount = 4;
  question->ChooseSelections(values[2], values);
  auto offered = question->GetAnswers();
  ASSERT_EQ(offered.size(), 4u);
  EXPECT_EQ(offered[static_cast<size_t>(question->GetCorrect())], values[2]);
  // The order offered is random, so both lists are sorted by pointer before they are compared as
  // sets.
  std::sort(offered.begin(), offered.end());
  auto all = values;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(offered, all);
}

TEST_F(QuestionTest, OneChoiceOffersOnlyTheRightAnswer) {
  const auto values = pool(5);
  question->questionValues.choiceCount = 1;
  question->ChooseSelections(values[3], values);
  EXPECT_EQ(question->GetAnswers(), std::vector<QuestionVariableRef>{values[3]});
  EXPECT_EQ(question->GetCorrect(), 0);
}

TEST_F(QuestionTest, ATooSmallPoolIsAnErrorAndKeepsThePreviousAnswers) {
  const auto before = pool(6);
  question->questionValues.choiceCount = 4;
  question->ChooseSelections(before[0], before);
  // A copy, not a reference, so the comparison below would notice if the failed call changed the
  // list.
  const auto previous = question->GetAnswers();
  const int previousCorrect = question->GetCorrect();
  const auto small = pool(3);
  question->ChooseSelections(small[0], small);
  const auto log = engine::Log::drain();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log[0].message, "No non-overlapping sets of length 4 exist within the given answer set.");
  EXPECT_EQ(question->GetAnswers(), previous);
  EXPECT_EQ(question->GetCorrect(), previousCorrect);
}

TEST_F(QuestionTest, APoolOfRepeatedObjectsFailsInsteadOfDrawingForever) {
  const auto values = pool(2);
  question->questionValues.choiceCount = 4;
  // The pool has four entries but only two distinct objects. Comparing its size with choiceCount
  // would let it through, and the search for a third different answer would never end.
  question->ChooseSelections(values[0], {values[0], values[1], values[1], values[1]});
  EXPECT_TRUE(engine::Log::contains("No non-overlapping sets of length 4"));
  EXPECT_TRUE(question->GetAnswers().empty());
}

TEST_F(QuestionTest, TypedAnswerQuestionsTakeOneAnswer) {
  const auto values = pool(5);
  question->questionValues.type = Type::InputFieldExact;
  question->ChooseSelections(values[1], values);
  // The call is only warned about, not refused: the right answer is still stored, alone and at
  // index 0.
  auto log = engine::Log::drain();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log[0].message, "This question type does not need random selection! Consider using SetAnswer() instead.");
  EXPECT_EQ(question->GetAnswers(), std::vector<QuestionVariableRef>{values[1]});
  EXPECT_EQ(question->GetCorrect(), 0);

  question->SetAnswer(values[4]);
  EXPECT_TRUE(engine::Log::drain().empty());
  EXPECT_EQ(question->GetAnswers(), std::vector<QuestionVariableRef>{values[4]});
  EXPECT_EQ(question->GetCorrect(), 0);
}

TEST_F(QuestionTest, SetAnswerIsRefusedForMultipleChoice) {
  const auto values = pool(4);
  // Type and choice count are left at their defaults here, and the default type is one that
  // SetAnswer() refuses, leaving the offered answers untouched.
  question->ChooseSelections(values[0], values);
  const auto offered = question->GetAnswers();
  question->SetAnswer(values[1]);
  const auto log = engine::Log::drain();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log[0].message, "SetAnswer() is not supported for preselected questions, use ChooseSelections() instead!");
  EXPECT_EQ(question->GetAnswers(), offered);
}

TEST_F(QuestionTest, TheRightAnswerIsEquallyLikelyAtEveryPosition) {
  const auto values = pool(12);
  question->questionValues.choiceCount = 4;
  constexpr int kRounds = 8000;
  int at[4] = {};
  for (int i = 0; i < kRounds; ++i) {
    // The right answer rotates through the whole pool, so the result does not hang on one pool
    // position.
    const auto& correct = values[static_cast<size_t>(i % 12)];
    question->ChooseSelections(correct, values);
    const auto& offered = question->GetAnswers();
    ASSERT_EQ(offered.size(), 4u);
    ASSERT_EQ(offered[static_cast<size_t>(question->GetCorrect())], correct);
    // Wrong answers are distinct and never the right one.
    for (size_t a = 0; a < 4; ++a)
      for (size_t b = a + 1; b < 4; ++b) ASSERT_NE(offered[a], offered[b]);
    ++at[question->GetCorrect()];
  }
  // Each position expects 2000; five standard deviations (about 194) is far outside chance.
  for (int count : at) EXPECT_NEAR(count, kRounds / 4, 200);
}

TEST_F(QuestionTest, TypeAndChoiceCountComeFromTheSettings) {
  // A value that differs from the expected 3 shows that the settings replace what was there.
  question->questionValues.choiceCount = 9;
  question->applySettings(world.engine.settings());
  EXPECT_EQ(question->questionValues.choiceCount, 3);
  EXPECT_EQ(question->questionValues.type, Type::PreSelected);
  // Changing the setting alone does not reach the question; it is read again only by the next
  // applySettings().
  world.engine.settings().setString("questions.type", "InputFieldClose");
  question->applySettings(world.engine.settings());
  EXPECT_EQ(question->questionValues.type, Type::InputFieldClose);
}

}  // namespace
}  // namespace atlas
