/*
 * Checks how a question's parts are chosen and its answer boxes laid out in a grid. The fixture
 * builds a canvas with the query backgrounds and six answer boxes and wires them into the
 * formatter. A test sets the space, calls show() to hand over a question and switch its parts on
 * or off, then ApplyPreset() to compute positions and sizes. The order matters, since the layout
 * depends on both the space and the number of answers.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/questions/Question.h"
#include "game/questions/QuestionFormatter.h"
#include "tests/support/TestWorld.h"

namespace atlas {
namespace {

using VarType = QuestionVariable::VarType;

engine::Object& rect(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.createChild(name);
  o.add<engine::RectTransform>();
  return o;
}

class QuestionFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scene("Race", [&](engine::Scene& s) {
      engine::Object& canvas = s.create("Canvas");
      canvas.add<engine::RectTransform>();
      canvas.add<engine::Canvas>();
      formatter = &canvas.add<QuestionFormatter>();
      question = &canvas.add<Question>();
      auto& c = formatter->comps;
      c.textQueryBg = &rect(canvas, "TextQuery").add<engine::Image>();
      c.imgQueryBg = &rect(canvas, "PictureQuery").add<engine::Image>();
      c.textImgQueryBg = &rect(canvas, "TextPictureQuery").add<engine::Image>();
      engine::Object& area = rect(canvas, "AnswerArea");
      area.rectTransform()->stretch();
      answerArea = area.rectTransform();
      engine::Object& space = rect(area, "AnswerSpace");
      c.answerSpace = space.rectTransform();
      for (int i = 0; i < 6; ++i) {
        engine::Object& box = rect(space, "Answer" + std::to_string(i));
        // Anchored at the bottom middle, a box has x = 0 on the centre line and y counting upwards
        // from the lower edge, which is how the expected centres are given.
        box.rectTransform()->anchorMin = box.rectTransform()->anchorMax = {0.5f, 0.0f};
        c.answerBgs.push_back(&box.add<engine::Image>());
        // The order is relied on: tests reach Box, Label and Picture as children 0, 1 and 2.
        for (const char* part : {"Box", "Label", "Picture"}) rect(box, part);
      }
    });
  }

  void space(float w, float h) { formatter->comps.answerSpace->sizeDelta = {w, h}; }

  // A question with a query of `query` and `answers` answers of kind `answer`.
  void show(VarType query, VarType answer, int answers) {
    // Only the kind of a value matters here, so pictures are null. The constructor chosen, with a
    // picture, with text or with both, decides the kind.
    auto value = [](VarType t) -> QuestionVariableRef {
      switch (t) {
        case VarType::Sprite:
          return std::make_shared<const QuestionVariable>(nullptr);
        case VarType::TextSprite:
          return std::make_shared<const QuestionVariable>("text", nullptr);
        case VarType::Text:
          break;
      }
      return std::make_shared<const QuestionVariable>("text");
    };
    question->questionValues.query = value(query);
    question->questionValues.answers.clear();
    for (int i = 0; i < answers; ++i) question->questionValues.answers.push_back(value(answer));
    // The values are complete before the formatter gets the question, and ManageComponents() comes
    // second because it works on the question set here. Neither call is relied on for the layout.
    formatter->SetQuestion(question);
    formatter->ManageComponents();
  }

  engine::RectTransform& box(int i) {
    return *formatter->comps.answerBgs[static_cast<size_t>(i)]->object().rectTransform();
  }

  testsupport::TestWorld world;
  QuestionFormatter* formatter = nullptr;
  Question* question = nullptr;
  engine::RectTransform* answerArea = nullptr;
};

// One layout and its expected result. The shrinking is zero or negative and is added to each box's
// height. The centres run row by row from the top left and may outnumber the answers, because
// unused cells have positions too.
struct GridCase {
  const char* name;
  float w, h;
  int preset, answers;
  float shrinking, boxW, boxH;
  std::vector<glm::vec2> centres;
};

// Spare height is shared equally among the gaps above, between and below the rows. Four boxes of
// 300 in 1600 leave 400 for five gaps of 80, so the lowest centre is 80 + 150 = 230 and the next
// is 380 higher. In 1400 the gaps would fall below the minimum of 50: 1200 + 250 is 50 too much,
// so each box loses 12.5 and the lowest centre is 50 + 143.75 = 193.75. Columns share the width
// likewise: 1300 less two boxes of 500 leaves three gaps of 100.
TEST_F(QuestionFormatterTest, LaysTheGridOutAsThePresetsSay) {
  const GridCase cases[] = {
      {"text query, boxes too tall",
       900,
       1400,
       0,
       4,
       -12.5f,
       1000,
       287.5f,
       {{0, 1206.25f}, {0, 868.75f}, {0, 531.25f}, {0, 193.75f}}},
      {"text query, room to spare", 900, 1600, 0, 4, 0, 1000, 300, {{0, 1370}, {0, 990}, {0, 610}, {0, 230}}},
      {"picture answers in two columns",
       1300,
       1300,
       2,
       4,
       0,
       500,
       500,
       {{-300, 950}, {300, 950}, {-300, 350}, {300, 350}}},
      {"three answers in two columns fill a fourth cell",
       1300,
       1300,
       2,
       3,
       0,
       500,
       500,
       {{-300, 950}, {300, 950}, {-300, 350}, {300, 350}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    space(c.w, c.h);
    show(VarType::Text, c.preset == 2 ? VarType::Sprite : VarType::Text, c.answers);
    formatter->ApplyPreset(c.preset, answerArea);
    EXPECT_FLOAT_EQ(formatter->heightShrinking, c.shrinking);
    for (size_t i = 0; i < c.centres.size(); ++i) {
      EXPECT_FLOAT_EQ(box(static_cast<int>(i)).anchoredPosition.x, c.centres[i].x) << "box " << i;
      EXPECT_FLOAT_EQ(box(static_cast<int>(i)).anchoredPosition.y, c.centres[i].y) << "box " << i;
      EXPECT_FLOAT_EQ(box(static_cast<int>(i)).size().x, c.boxW);
      EXPECT_FLOAT_EQ(box(static_cast<int>(i)).size().y, c.boxH);
    }
    // Boxes beyond the answer count are hidden even when the grid placed them, as with the fourth
    // cell of a three-answer question.
    for (size_t i = 0; i < 6; ++i)
      EXPECT_EQ(formatter->comps.answerBgs[i]->object().activeSelf(), static_cast<int>(i) < c.answers) << "box " << i;
  }
}

TEST_F(QuestionFormatterTest, AQuestionAfterAShrunkenOneGetsItsFullHeight) {
  space(900, 1400);
  show(VarType::Text, VarType::Text, 4);
  formatter->ApplyPreset(0, answerArea);
  ASSERT_LT(formatter->heightShrinking, 0.0f);
  // Three boxes need 900 plus four gaps of 50, which fits in 1400. The shrinking left by the
  // four-answer question must therefore return to zero and not be carried over.
  show(VarType::Text, VarType::Text, 3);
  formatter->ApplyPreset(0, answerArea);
  EXPECT_EQ(formatter->heightShrinking, 0.0f);
  EXPECT_FLOAT_EQ(box(0).size().y, 300.0f);
}

TEST_F(QuestionFormatterTest, ShowsThePartsThatFitTheKinds) {
  show(VarType::Sprite, VarType::Sprite, 4);
  EXPECT_EQ(formatter->queryType, VarType::Sprite);
  EXPECT_TRUE(formatter->pictureAnswers);
  EXPECT_EQ(formatter->answerCount, 4);
  EXPECT_EQ(formatter->toFormat, question);
  auto shown = [](engine::Image* i) { return i->object().activeSelf(); };
  EXPECT_FALSE(shown(formatter->comps.textQueryBg));
  EXPECT_TRUE(shown(formatter->comps.imgQueryBg));
  EXPECT_FALSE(shown(formatter->comps.textImgQueryBg));
  engine::Object& first = formatter->comps.answerBgs[0]->object();
  EXPECT_TRUE(first.child(0)->activeSelf());
  EXPECT_FALSE(first.child(1)->activeSelf());
  EXPECT_TRUE(first.child(2)->activeSelf());

  // A query with both text and a picture uses the picture background. The same boxes are reused,
  // so the labels hidden for picture answers must come back and the third box must go.
  show(VarType::TextSprite, VarType::Text, 2);
  EXPECT_FALSE(formatter->pictureAnswers);
  EXPECT_FALSE(shown(formatter->comps.textQueryBg));
  EXPECT_TRUE(shown(formatter->comps.imgQueryBg));
  EXPECT_TRUE(first.child(1)->activeSelf());
  EXPECT_FALSE(first.child(2)->activeSelf());
  EXPECT_FALSE(formatter->comps.answerBgs[2]->object().activeSelf());

  show(VarType::Text, VarType::Text, 4);
  EXPECT_TRUE(shown(formatter->comps.textQueryBg));
  EXPECT_FALSE(shown(formatter->comps.imgQueryBg));
  EXPECT_FALSE(shown(formatter->comps.textImgQueryBg));
}

TEST_F(QuestionFormatterTest, APresetMovesTheAnswerAreasCornerAndAnUnknownOneOnlyLaysOut) {
  // A non-zero offset is set beforehand so that the later check proves the preset clears it along
  // with moving the anchor.
  answerArea->setOffsetMax({-40.0f, -25.0f});
  space(900, 1600);
  show(VarType::Sprite, VarType::Text, 4);
  formatter->ApplyPreset(1, answerArea);
  EXPECT_EQ(answerArea->anchorMax, glm::vec2(0.9f, 0.6f));
  EXPECT_EQ(answerArea->offsetMax(), glm::vec2(0.0f));
  EXPECT_EQ(formatter->pref.answerSize, glm::vec2(800.0f, 300.0f));
  EXPECT_FALSE(formatter->pref.allowColumns);
  EXPECT_EQ(formatter->pref.minColumnSpacing, 25.0f);
  EXPECT_EQ(formatter->pref.minRowSpacing, 50.0f);

  space(900, 1400);
  // No preset has this number, so anchor and preferences stay as preset 1 left them, yet the grid
  // is computed again: 1450 needed in 1400 gives -12.5 per box.
  formatter->ApplyPreset(7, answerArea);
  EXPECT_EQ(answerArea->anchorMax, glm::vec2(0.9f, 0.6f));
  EXPECT_EQ(formatter->pref.answerSize, glm::vec2(800.0f, 300.0f));
  EXPECT_FLOAT_EQ(formatter->heightShrinking, -12.5f);  // laid out again for the new space
}

TEST_F(QuestionFormatterTest, SetAnswersOnlyChangesThePreferences) {
  space(900, 1600);
  show(VarType::Text, VarType::Text, 4);
  formatter->ApplyPreset(0, answerArea);
  const glm::vec2 before = box(0).anchoredPosition;
  // The arguments are width, height, columns allowed, row spacing and column spacing. The boxes
  // stay where they are because no layout runs until a preset is applied.
  formatter->SetAnswers(400, 200, true, 30, 20);
  EXPECT_EQ(formatter->pref.answerSize, glm::vec2(400.0f, 200.0f));
  EXPECT_TRUE(formatter->pref.allowColumns);
  EXPECT_EQ(formatter->pref.minRowSpacing, 30.0f);
  EXPECT_EQ(formatter->pref.minColumnSpacing, 20.0f);
  EXPECT_EQ(box(0).anchoredPosition, before);
}

TEST_F(QuestionFormatterTest, AGridLargerThanTheBoxesIsReported) {
  engine::Log::drain();
  space(2000, 1300);  // three columns of picture answers: six cells for six answers, but four boxes
  show(VarType::Text, VarType::Sprite, 6);
  // Cut down only after show(), which ran with all six boxes. The grid then asks for more cells
  // than there are boxes, and the layout has to report that instead of indexing past the end.
  formatter->comps.answerBgs.resize(4);
  formatter->ApplyPreset(2, answerArea);
  EXPECT_TRUE(engine::Log::contains("The answer grid has 6 cells but only 4 answer boxes"));
}

}  // namespace
}  // namespace atlas
