// The race's question loop: choosing the column, laying the question out, the countdown and the
// transition from one question to the next.
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/questions/Question.h"
#include "game/questions/QuestionFormatter.h"
#include "game/race/GameManager.h"
#include "game/race/SpeedEffect.h"

namespace atlas {
namespace {
// In its last seconds the clock warns.
constexpr float kWarningSeconds = 4.5f;
}  // namespace

// Lowers the flag as well as resetting the animation. Timer() raises the warning only while
// timerOff is false, so without this a later run below the limit would not warn again.
void GameManager::clearWarning() {
  comps.timerOff = false;
  comps.timeAnim->setTrigger(triggers::Reset);
}

// The sound is stopped even when timerOff is already false; only the animation reset depends on
// the flag.
void GameManager::silenceWarning() {
  if (comps.timerOff) clearWarning();
  sound->stop(sounds::ClockWarning);
}

void GameManager::pauseCountdown() {
  silenceWarning();
  timer.paused = true;
}

// Needs data.currentCountry to be a valid index into the countries. The chosen column is marked as
// done at once, so a later call cannot draw it again. With nothing left to ask it returns early
// and leaves the previous question in place.
void GameManager::ChooseQuestion() {
  DataManager& dm = *data.dataManager;
  const Country& country = dm.countries[static_cast<size_t>(data.currentCountry)];
  // The columns 0 to 4 that the country has come first, in random order, then the others; the draw
  // is among the columns still to ask, so it always ends.
  std::vector<int> open;
  // If columns_ holds 1, 3 and 7, then 1 and 3 are drawn first in random order. Column 7 enters
  // the draw only once both are done.
  for (int q : columns_)
    if (q < 5 && !questionDone[static_cast<size_t>(q)]) open.push_back(q);
  if (open.empty())
    for (int q : columns_)
      if (!questionDone[static_cast<size_t>(q)]) open.push_back(q);
  if (open.empty()) return;  // every column asked: the race lands instead
  const int q = open[static_cast<size_t>(engine().random().range(0, static_cast<int>(open.size())))];
  currentQuestion = q;
  const size_t col = static_cast<size_t>(q);
  questionDone[col] = true;

  Question& question = *comps.currentQuestion;
  // Query and right answer come from the same column, each through the country's own index into
  // it. The column's full answer list goes along so that the selections can be made from it.
  question.questionValues.query = dm.queries[col][static_cast<size_t>(country.questionIndexes[col])];
  const QuestionVariableRef& correct = dm.answers[col][static_cast<size_t>(country.answerIndexes[col])];
  question.ChooseSelections(correct, dm.answers[col]);

  comps.formatter->SetQuestion(&question);
  comps.formatter->ManageComponents();
  comps.formatter->PlaceAnswers();
  // The query is written before the answers, so when both ask for a layout preset, the one for
  // picture answers is applied last.
  WriteQuery();
  WriteAnswers();
  // Sized only now, because ChooseSelections has to settle the number of answers first. The half
  // joker indexes this list by answer position.
  comps.answerDeleted.assign(question.questionValues.answers.size(), false);
}

void GameManager::WriteQuery() {
  const QuestionVariableRef& query = comps.currentQuestion->questionValues.query;
  if (!query) return;
  using VarType = QuestionVariable::VarType;
  if (query->type == VarType::Text) {
    comps.queryObjs[0]->child(0)->get<engine::Text>()->text = query->text.value_or("");
    // The presets used here are 0 for a text query, 1 for a picture query and 2 for picture
    // answers.
    SetAnswerSize(0);
  } else if (query->type == VarType::Sprite || query->type == VarType::TextSprite) {
    comps.queryObjs[1]->child(0)->child(0)->get<engine::Image>()->picture = query->sprite;
    SetAnswerSize(1);
  }
}

void GameManager::WriteAnswers() {
  const auto& answers = comps.currentQuestion->questionValues.answers;
  using VarType = QuestionVariable::VarType;
  // Stops at the shorter of the two lists, so a question with fewer answers than boxes leaves the
  // remaining boxes untouched.
  for (size_t i = 0; i < answers.size() && i < comps.answerObjs.size(); ++i) {
    const QuestionVariable& a = *answers[i];
    if (a.type == VarType::Sprite) {
      comps.answerObjs[i]->child(2)->get<engine::Image>()->picture = a.sprite;
      SetAnswerSize(2);
    } else if (a.type == VarType::Text) {
      comps.answerObjs[i]->child(1)->get<engine::Text>()->text = a.text.value_or("");
    }
  }
}

void GameManager::SetAnswerSize(int type) { comps.formatter->ApplyPreset(type, comps.answerArea); }

// Counts the live question down by the frame time. The label drops the fraction, so 4.9 seconds
// left shows as 4, and the warning starts within that same displayed second, below 4.5. The
// timerOff flag makes the warning trigger fire once instead of on every frame.
void GameManager::Timer() {
  if (!live()) return;
  timer.currentTime -= engine().time().deltaTime();
  timer.timeText->text = std::to_string(static_cast<int>(timer.currentTime));
  if (timer.currentTime < kWarningSeconds && !comps.timerOff) {
    comps.timerOff = true;
    comps.timeAnim->setTrigger(triggers::Go);
  }
  if (timer.currentTime < 0.0f) {
    // A long frame can take the clock to -1 or lower, which the line above would show as a
    // negative number.
    timer.timeText->text = std::to_string(0);
    pauseCountdown();
    sound->play(sounds::TimeUp);
    clearWarning();
    LockAnswers();
    comps.timeUp->setTrigger(triggers::In);
    // Running out of time takes the same path as a wrong answer.
    startRoutine(PlanesShift(false));
  }
}

void GameManager::ResetTimer() {
  timer.currentTime = timer.maxTime;
  // A whole number of seconds shows without decimals.
  timer.timeText->text = fmt::format("{}", timer.maxTime);
  if (comps.timerOff) {
    sound->stop(sounds::ClockWarning);
    clearWarning();
  }
}

void GameManager::StopTimer() { pauseCountdown(); }

// Pausing has cleared the warning flag, so if the clock resumes below the limit, the next live
// Timer() call starts the warning afresh.
void GameManager::ResumeTimer() { timer.paused = false; }

void GameManager::ChangeQuestion(bool wasCorrect) { startRoutine(PlanesShift(wasCorrect)); }

void GameManager::LockAnswers() {
  for (engine::Object* a : comps.answerObjs) a->get<engine::Button>()->interactable = false;
}

void GameManager::UnlockAnswers() {
  // An answer taken away in this question (a second try, the half joker) stays locked.
  for (size_t i = 0; i < comps.answerObjs.size(); ++i)
    comps.answerObjs[i]->get<engine::Button>()->interactable =
        !(i < comps.answerDeleted.size() && comps.answerDeleted[i]);
}

// Carries the race from one answered question to the next. After 0.5 seconds the result is counted
// and shown, 3 seconds later the next question is laid out, and 1 more second passes before the
// clock runs: 4.5 seconds in all. On the last question it lands instead.
engine::Routine GameManager::PlanesShift(bool correct) {
  comps.questionBG->setTrigger(triggers::Leave);
  jokerCaptions(triggers::Out);
  pauseCountdown();
  cameraAnimator()->setTrigger(triggers::Leave);
  hasDouble = false;
  co_await engine::wait(0.5f);

  ResetJokers();
  // Right and wrong answers both count here, since this total decides when the race ends.
  // correctCount rises only for right ones and must do so before UpdateRacePosition() reads it.
  ++totalDone;
  for (size_t i = 0; i < comps.answerObjs.size(); ++i) setAnswerColor(static_cast<int>(i), glm::vec4(1.0f));
  if (correct) {
    ++correctCount;
    UpdateRacePosition();
    playerPlaneAnimator()->setTrigger(triggers::Correct);
    comps.spdfx->DoEffect();
    startRoutine(SpinAccelarate());
  } else {
    playerPlaneAnimator()->setTrigger(triggers::False);
    sound->play(sounds::FailureSputter);
  }
  co_await engine::wait(3.0f);

  if (totalDone >= static_cast<int>(columns_.size())) {
    // The landing waits for the pause menu; a race left from it ends here without a result.
    while (held_ && !leaving_) co_await engine::nextFrame();
    if (!leaving_) Land();
    co_return;
  }
  ChooseQuestion();
  ResetTimer();
  comps.questionBG->setTrigger(triggers::Enter);
  cameraAnimator()->setTrigger(triggers::Enter);
  // Must follow ChooseQuestion(), which clears the list of removed answers; otherwise boxes taken
  // away in the previous question would stay locked.
  UnlockAnswers();
  // Opens any joker buttons locked since the first reset. Indicators already sent out then are
  // skipped, so they get no second Out trigger.
  ResetJokers();
  co_await engine::wait(1.0f);

  timer.paused = false;
  // The jokers are pointed out once, after the first miss that is followed by another question.
  if (!correct && !comps.flashedJoker) {
    comps.flashedJoker = true;
    startRoutine(FlashJokers());
  }
}

void GameManager::setAnswerColor(int index, const glm::vec4& color) {
  if (index < 0 || static_cast<size_t>(index) >= comps.answerObjs.size()) return;
  comps.answerObjs[static_cast<size_t>(index)]->child(0)->get<engine::Image>()->color = color;
}

}  // namespace atlas
