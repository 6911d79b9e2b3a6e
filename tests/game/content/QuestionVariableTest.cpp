/*
 * Checks how question variables are built and compared. The constructor used fixes the kind, and
 * the kind of the variable that Equals is called on decides what is compared. Equality is
 * therefore not symmetric: a text equals a text with a picture of the same wording, but not the
 * other way round.
 */
#include <gtest/gtest.h>

#include "engine/io/Picture.h"
#include "game/content/QuestionVariable.h"

namespace atlas {
namespace {

TEST(QuestionVariable, EqualityFollowsTheReceiversKindOnly) {
  // The variables hold plain pointers to these pictures, so the pictures are declared first and
  // outlive them.
  engine::Picture fr("Flags/fr", "fr.png"), de("Flags/de", "de.png");
  const QuestionVariable text("France"), otherText("Germany");
  const QuestionVariable picture(&fr), otherPicture(&de);
  const QuestionVariable both("France", &fr), bothOtherPicture("France", &de);

  EXPECT_TRUE(text.Equals(&both));  // a text compares texts only
  EXPECT_FALSE(text.Equals(&otherText));
  EXPECT_FALSE(picture.Equals(&bothOtherPicture));
  EXPECT_TRUE(picture.Equals(&both));  // a picture compares pictures only
  EXPECT_FALSE(picture.Equals(&otherPicture));
  EXPECT_FALSE(both.Equals(&bothOtherPicture));  // a text with a picture needs both
  EXPECT_FALSE(both.Equals(&text));              // the text's absent picture differs
  EXPECT_TRUE(both.Equals(&both));
  EXPECT_FALSE(text.Equals(nullptr));
}

TEST(QuestionVariable, EachConstructorSetsItsKind) {
  engine::Picture fr("Flags/fr", "fr.png");
  const QuestionVariable text("Paris"), picture(&fr), both("Paris", &fr);
  EXPECT_EQ(text.type, QuestionVariable::VarType::Text);
  EXPECT_EQ(text.sprite, nullptr);
  EXPECT_EQ(picture.type, QuestionVariable::VarType::Sprite);
  // No text is an empty optional, which is different from an empty string.
  EXPECT_FALSE(picture.text.has_value());
  EXPECT_EQ(both.type, QuestionVariable::VarType::TextSprite);
  EXPECT_EQ(both.text, "Paris");
  EXPECT_EQ(both.sprite, &fr);
}

}  // namespace
}  // namespace atlas
