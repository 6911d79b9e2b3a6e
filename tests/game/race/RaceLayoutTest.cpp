// The race's side of the question layout: the preset each kind of question gets, and the right answer
// on the box the question says, at every position over a few races.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/questions/QuestionFormatter.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;
using VarType = atlas::QuestionVariable::VarType;

TEST(RaceLayout, EachKindOfQuestionGetsItsPresetAndTheRightAnswerStandsWhereTheQuestionSays) {
  struct Preset {
    glm::vec2 areaCorner, boxSize;
  };
  // Text query with text answers; picture query; picture answers (whatever the query).
  const Preset text{{0.9f, 0.7f}, {1000, 300}}, pictureQuery{{0.9f, 0.6f}, {800, 300}},
      pictures{{0.9f, 0.7f}, {500, 500}};
  std::set<int> presetsSeen, rightPositions;
  for (uint64_t seed : {3u, 4u, 5u}) {
    RaceFixture f(4, seed);
    auto& gm = f.gm();
    const atlas::DataManager& dm = *atlas::DataManager::instance;
    const atlas::Country& country = dm.countries[4];
    while (f.untilLive()) {
      const auto& v = gm.comps.currentQuestion->questionValues;
      SCOPED_TRACE("column " + std::to_string(gm.currentQuestion));
      const bool pictureAnswers = v.answers[0]->type == VarType::Sprite;
      const bool textQuery = v.query->type == VarType::Text;
      const int preset = pictureAnswers ? 2 : textQuery ? 0 : 1;
      const Preset& want = preset == 2 ? pictures : preset == 1 ? pictureQuery : text;
      presetsSeen.insert(preset);
      EXPECT_EQ(gm.comps.answerArea->anchorMax, want.areaCorner);
      EXPECT_EQ(gm.comps.formatter->pref.answerSize, want.boxSize);
      EXPECT_EQ(gm.comps.formatter->pref.allowColumns, pictureAnswers) << "only pictures stand side by side";

      // The box at the right answer's position shows the country's own answer of this column.
      const size_t col = static_cast<size_t>(gm.currentQuestion);
      const atlas::QuestionVariable& own = *dm.answers[col][static_cast<size_t>(country.answerIndexes[col])];
      const engine::Object* box = gm.comps.answerObjs[static_cast<size_t>(v.correctAnswer)];
      if (pictureAnswers) {
        EXPECT_EQ(box->child(2)->get<engine::Image>()->picture, own.sprite);
      } else {
        EXPECT_EQ(box->child(1)->get<engine::Text>()->text, own.text.value_or(""));
      }
      rightPositions.insert(v.correctAnswer);
      ASSERT_TRUE(f.tapAnswer(v.correctAnswer)["ok"]);
    }
  }
  EXPECT_EQ(presetsSeen, (std::set<int>{0, 1, 2})) << "the content asks all three kinds";
  EXPECT_EQ(rightPositions, (std::set<int>{0, 1, 2, 3})) << "the right answer is found at every position";
}
