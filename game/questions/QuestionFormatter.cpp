/*
 * Lays out a question in steps that share the fields of the object. SetQuestion records the kinds
 * and the number of answers, ManageComponents switches the matching boxes on, and PlaceAnswers
 * computes the grid from answerCount, the preferences and the size of the answer space.
 * SetQuestion therefore comes before the other two. ApplyPreset replaces the preferences and ends
 * by placing the grid itself.
 */
#include "game/questions/QuestionFormatter.h"

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/questions/Question.h"

namespace atlas {
namespace {

void setShown(engine::Image* image, bool on) {
  if (image) image->object().setActive(on);
}

void setChildShown(engine::Object& box, size_t child, bool on) {
  if (engine::Object* c = box.child(child)) c->setActive(on);
}

}  // namespace

void QuestionFormatter::SetQuestion(Question* input) {
  // Stored even when null; the kinds and the count below then keep the values of the previous
  // question.
  toFormat = input;
  if (!input) {
    engine::Log::error("The question layout was given no question");
    return;
  }
  const auto& values = input->questionValues;
  // The first answer decides for all of them. A TextSprite answer counts as text here, though a
  // TextSprite query gets the picture box.
  pictureAnswers =
      !values.answers.empty() && values.answers[0] && values.answers[0]->type == QuestionVariable::VarType::Sprite;
  answerCount = static_cast<int32_t>(values.answers.size());
  queryType = values.query ? values.query->type : QuestionVariable::VarType::Text;
}

void QuestionFormatter::ManageComponents() {
  for (size_t i = 0; i < comps.answerBgs.size(); ++i) {
    engine::Image* box = comps.answerBgs[i];
    if (!box) continue;
    engine::Object& o = box->object();
    // With 3 answers the boxes 0 to 2 show and the later ones hide, so boxes left over from a
    // longer question disappear.
    o.setActive(static_cast<int32_t>(i) < answerCount);
    setChildShown(o, 0, true);
    setChildShown(o, 1, !pictureAnswers);
    setChildShown(o, 2, pictureAnswers);
  }
  // Each case sets all three backgrounds, so nothing remains visible from the previous question.
  switch (queryType) {
    case QuestionVariable::VarType::Sprite:
    case QuestionVariable::VarType::TextSprite:
      setShown(comps.textQueryBg, false);
      setShown(comps.imgQueryBg, true);
      setShown(comps.textImgQueryBg, false);
      break;
    case QuestionVariable::VarType::Text:
      setShown(comps.textQueryBg, true);
      setShown(comps.imgQueryBg, false);
      setShown(comps.textImgQueryBg, false);
      break;
  }
}

void QuestionFormatter::PlaceAnswers() {
  if (!comps.answerSpace) {
    engine::Log::error("The question layout has no answer space to place the answers in");
    return;
  }
  const glm::vec2 space = comps.answerSpace->size();
  const float W = space.x, H = space.y;
  const float sx = pref.answerSize.x, sy = pref.answerSize.y;
  const float cs = pref.minColumnSpacing, rs = pref.minRowSpacing;

  int c = 1;
  if (pref.allowColumns) {
    if (sx + cs <= 0.0f) {
      // Boxes and gaps of no width would fit any number of times.
      engine::Log::error("Answer boxes {} wide with column gaps of {} cannot be laid out in columns", sx, cs);
    } else {
      // Width left after one column with a gap on both sides; each further column costs a box and
      // a gap. Boxes 500 wide with gaps of 75 need more than 1225 for a second column: at 1300 the
      // rest is 650, above 575, so c becomes 2.
      float rest = W - (sx + 2.0f * cs);
      while (rest > sx + cs) {
        ++c;
        rest -= sx + cs;
      }
    }
  }
  // Rounded up so that a partly filled last row counts: 5 answers in 2 columns take 3 rows.
  const int r = static_cast<int>(std::ceil(static_cast<float>(answerCount) / static_cast<float>(c)));
  const float fr = static_cast<float>(r);
  // Height left over once every row and r + 1 minimum gaps are taken out. For H = 1000, four rows
  // of 300 and gaps of 75 it is 1000 - 1200 - 375 = -575.
  const float f = H - sy * fr - rs * (fr + 1.0f);
  float g;
  if (f < 0.0f) {
    // Negative, and added to the height below: -575 / 4 = -143.75 makes each box 156.25 high, and
    // four of them with five gaps of 75 fill the 1000 exactly.
    heightShrinking = f / fr;
    g = rs;
  } else {
    heightShrinking = 0.0f;
    // Spare height widens the gaps instead: two rows of 300 in 1000 leave three gaps of 133.3.
    g = (H - sy * fr) / (fr + 1.0f);
  }
  if (r <= 0) return;

  const float bw = sx, bh = sy + heightShrinking;
  const float fc = static_cast<float>(c);
  // Spare width is shared the same way: two boxes of 500 in 1300 get gaps of 100 and stand at x =
  // -300 and 300.
  const float gx = (W - sx * fc) / (fc + 1.0f);
  const size_t cells = static_cast<size_t>(r) * static_cast<size_t>(c);
  if (comps.answerBgs.size() < cells)
    engine::Log::error("The answer grid has {} cells but only {} answer boxes", cells, comps.answerBgs.size());
  for (int k = 0; k < r; ++k) {
    for (int j = 0; j < c; ++j) {
      // Boxes fill row by row. Unused cells of the last row are placed too, while cells without a
      // box are skipped.
      const size_t index = static_cast<size_t>(k * c + j);
      if (index >= comps.answerBgs.size() || !comps.answerBgs[index]) continue;
      engine::RectTransform* rect = comps.answerBgs[index]->object().rectTransform();
      if (!rect) continue;
      const float x = c == 1 ? 0.0f : -W / 2.0f + gx + bw / 2.0f + (gx + bw) * static_cast<float>(j);
      // y is measured up from the bottom edge, so the first row starts from H and later rows go
      // down.
      const float y = H - g - bh / 2.0f - (g + bh) * static_cast<float>(k);
      rect->anchoredPosition = {x, y};
      rect->setSize({bw, bh});
    }
  }
}

void QuestionFormatter::SetAnswers(float x, float y, bool column, float h, float w) {
  // h is the gap between rows and w the gap between columns, the reverse of the field order in
  // Preferences. All are floats, so a mix-up would compile. querySize stays as it was.
  pref.answerSize = {x, y};
  pref.allowColumns = column;
  pref.minRowSpacing = h;
  pref.minColumnSpacing = w;
}

const QuestionFormatter::Preset* QuestionFormatter::FindPreset(int type) {
  // querySize is not part of a preset: nothing reads it.
  static const Preset kPresets[] = {
      {{0.9f, 0.7f}, {{}, {1000.0f, 300.0f}, false, 75.0f, 50.0f}},
      {{0.9f, 0.6f}, {{}, {800.0f, 300.0f}, false, 25.0f, 50.0f}},
      {{0.9f, 0.7f}, {{}, {500.0f, 500.0f}, true, 75.0f, 75.0f}},
  };
  // The table is static, so the returned pointer stays valid after the call. Its order must match
  // the k...Preset constants.
  if (type < 0 || type >= static_cast<int>(std::size(kPresets))) return nullptr;
  return &kPresets[type];
}

void QuestionFormatter::ApplyPreset(int type, engine::RectTransform* answerArea) {
  if (const Preset* p = FindPreset(type)) {
    if (answerArea) {
      // The area changes before PlaceAnswers runs, so that an answer space whose size depends on
      // it is measured afterwards.
      answerArea->anchorMax = p->areaAnchorMax;
      answerArea->setOffsetMax({0.0f, 0.0f});
    }
    const Preferences& q = p->pref;
    SetAnswers(q.answerSize.x, q.answerSize.y, q.allowColumns, q.minRowSpacing, q.minColumnSpacing);
  }
  PlaceAnswers();
}

void QuestionFormatter::inspect(nlohmann::json& out) const {
  // Indexed by the numeric value of VarType, so the order must follow that enum.
  const char* types[] = {"Text", "Sprite", "TextSprite"};
  out = {{"queryType", types[static_cast<int>(queryType)]},
         {"pictureAnswers", pictureAnswers},
         {"answerCount", answerCount},
         {"heightShrinking", heightShrinking},
         {"pref",
          {{"querySize", {pref.querySize.x, pref.querySize.y}},
           {"answerSize", {pref.answerSize.x, pref.answerSize.y}},
           {"allowColumns", pref.allowColumns},
           {"minColumnSpacing", pref.minColumnSpacing},
           {"minRowSpacing", pref.minRowSpacing}}}};
}

}  // namespace atlas
