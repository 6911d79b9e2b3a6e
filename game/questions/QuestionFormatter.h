#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/QuestionVariable.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace atlas {

class Question;

// Shows a question as a query box above a grid of answer boxes: which backgrounds and box parts are
// visible, and where the boxes stand. The grid fills the answer space's height with even gaps and
// shrinks the boxes' height when they do not fit; widths never shrink. The arithmetic is in 32-bit
// floats so that the same screen always gives the same layout.
class QuestionFormatter : public engine::Component {
 public:
  struct Preferences {
    glm::vec2 querySize{0.0f};
    glm::vec2 answerSize{0.0f};  // one answer box before shrinking
    bool allowColumns = false;
    float minColumnSpacing = 0.0f;
    float minRowSpacing = 0.0f;
  };

  // Scene references. Each answer box has three children: 0 always shown, 1 the label of a text answer,
  // 2 the image of a picture answer; it is anchored at the bottom centre of answerSpace and pivots on
  // its own centre.
  struct SceneComponents {
    engine::Image* textQueryBg = nullptr;
    engine::Image* imgQueryBg = nullptr;
    engine::Image* textImgQueryBg = nullptr;
    std::vector<engine::Image*> answerBgs;
    engine::Image* generalBg = nullptr;
    engine::RectTransform* answerSpace = nullptr;
  };

  // A layout preset of the race screen: where the answer area's upper-right corner goes (fractions of
  // its parent) and the preferences that go with it.
  struct Preset {
    glm::vec2 areaAnchorMax;
    Preferences pref;
  };
  static constexpr int kTextQueryPreset = 0;
  static constexpr int kPictureQueryPreset = 1;
  static constexpr int kPictureAnswerPreset = 2;

  Question* toFormat = nullptr;
  QuestionVariable::VarType queryType = QuestionVariable::VarType::Text;
  bool pictureAnswers = false;
  int32_t answerCount = 0;
  float heightShrinking = 0.0f;
  Preferences pref;
  SceneComponents comps;

  void SetQuestion(Question* input);
  void ManageComponents();
  void PlaceAnswers();
  void SetAnswers(float x, float y, bool column, float h, float w);

  // The presets 0 (text query), 1 (picture query) and 2 (picture answers); null for any other type.
  static const Preset* FindPreset(int type);
  // The race's size step: applies preset `type` (moving the answer area's upper-right corner to its
  // anchor, offsets zeroed) and lays the grid out again. An unknown type changes nothing but the layout
  // still runs.
  void ApplyPreset(int type, engine::RectTransform* answerArea);

  std::string typeName() const override { return "QuestionFormatter"; }
  void inspect(nlohmann::json& out) const override;
};

}  // namespace atlas
