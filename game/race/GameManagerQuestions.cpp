// The race's question loop: choosing the column, laying the question out, the countdown and the
// transition from one question to the next.
#include <fmt/format.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/questions/Question.h"
#include "game/questions/QuestionFormatter.h"
#include "game/race/GameManager.h"
#include "game/race/SpeedEffect.h"

namespace atlas {

void GameManager::clearWarning() {
  comps.timerOff = false;
  fire(comps.timeAnim, "Reset");
}

void GameManager::ChooseQuestion() {
  DataManager& dm = *data.dataManager;
  const Country& country = dm.countries[static_cast<size_t>(data.currentCountry)];
  auto draw = [&] {
    return totalDone < 5 ? engine().random().range(0, 5) : engine().random().range(5, data.questionCount);
  };
  int q = draw();
  currentQuestion = q;
  if (totalDone < data.questionCount) {
    while (questionDone[static_cast<size_t>(q)]) {
      q = draw();
      currentQuestion = q;
    }
  }
  const size_t col = static_cast<size_t>(q);
  questionDone[col] = true;

  Question& question = *comps.currentQuestion;
  question.questionValues.query = dm.queries[col][static_cast<size_t>(country.questionIndexes[col])];
  const QuestionVariableRef& correct = dm.answers[col][static_cast<size_t>(country.answerIndexes[col])];
  question.ChooseSelections(correct, dm.answers[col]);

  comps.formatter->SetQuestion(&question);
  comps.formatter->ManageComponents();
  comps.formatter->PlaceAnswers();
  WriteQuery();
  WriteAnswers();
  comps.answerDeleted.assign(question.questionValues.answers.size(), false);
}

void GameManager::WriteQuery() {
  const QuestionVariableRef& query = comps.currentQuestion->questionValues.query;
  if (!query) return;
  using VarType = QuestionVariable::VarType;
  if (query->type == VarType::Text) {
    if (auto* label = comps.queryObjs[0]->child(0)->get<engine::Text>()) label->text = query->text.value_or("");
    SetAnswerSize(0);
  } else if (query->type == VarType::Sprite || query->type == VarType::TextSprite) {
    if (auto* image = comps.queryObjs[1]->child(0)->child(0)->get<engine::Image>()) image->picture = query->sprite;
    SetAnswerSize(1);
  }
}

void GameManager::WriteAnswers() {
  const auto& answers = comps.currentQuestion->questionValues.answers;
  using VarType = QuestionVariable::VarType;
  for (size_t i = 0; i < answers.size() && i < comps.answerObjs.size(); ++i) {
    const QuestionVariable& a = *answers[i];
    if (a.type == VarType::Sprite) {
      if (auto* image = comps.answerObjs[i]->child(2)->get<engine::Image>()) image->picture = a.sprite;
      SetAnswerSize(2);
    } else if (a.type == VarType::Text) {
      if (auto* label = comps.answerObjs[i]->child(1)->get<engine::Text>()) label->text = a.text.value_or("");
    }
  }
}

void GameManager::SetAnswerSize(int type) { comps.formatter->ApplyPreset(type, comps.answerArea); }

void GameManager::Timer() {
  if (timer.paused) return;
  timer.currentTime -= engine().time().deltaTime();
  timer.timeText->text = std::to_string(static_cast<int>(timer.currentTime));
  if (timer.currentTime < 4.5f && !comps.timerOff) {
    comps.timerOff = true;
    fire(comps.timeAnim, "Go");
  }
  if (timer.currentTime < 0.0f) {
    timer.timeText->text = std::to_string(0);
    if (comps.timerOff) clearWarning();
    if (sound) sound->stop(21);
    timer.paused = true;
    if (sound) sound->play(20);
    clearWarning();
    LockAnswers();
    startRoutine(PlanesShift(false));
  }
}

void GameManager::ResetTimer() {
  timer.currentTime = timer.maxTime;
  // A whole number of seconds shows without decimals.
  timer.timeText->text = fmt::format("{}", timer.maxTime);
  if (comps.timerOff) {
    if (sound) sound->stop(21);
    clearWarning();
  }
}

void GameManager::StopTimer() {
  if (comps.timerOff) clearWarning();
  if (sound) sound->stop(21);
  timer.paused = true;
}

void GameManager::ResumeTimer() { timer.paused = false; }

void GameManager::ChangeQuestion(bool wasCorrect) { startRoutine(PlanesShift(wasCorrect)); }

void GameManager::LockAnswers() {
  for (engine::Object* a : comps.answerObjs)
    if (auto* b = a->get<engine::Button>()) b->interactable = false;
}

void GameManager::UnlockAnswers() {
  for (engine::Object* a : comps.answerObjs)
    if (auto* b = a->get<engine::Button>()) b->interactable = true;
}

engine::Routine GameManager::PlanesShift(bool correct) {
  fire(comps.questionBG, "Leave");
  if (comps.timerOff) clearWarning();
  if (sound) sound->stop(21);
  timer.paused = true;
  fire(cameraAnimator(), "Leave");
  hasDouble = false;
  co_await engine::wait(0.5f);

  ResetJokers();
  ++totalDone;
  for (size_t i = 0; i < comps.answerObjs.size(); ++i) setAnswerColor(static_cast<int>(i), glm::vec4(1.0f));
  if (correct) {
    ++correctCount;
    UpdateRacePosition();
    fire(playerPlaneAnimator(), "Correct");
    if (comps.spdfx) comps.spdfx->DoEffect();
    startRoutine(SpinAccelarate());
  } else {
    fire(playerPlaneAnimator(), "False");
    if (sound) sound->play(39);
  }
  co_await engine::wait(3.0f);

  if (totalDone == data.questionCount) {
    Land();
    co_return;
  }
  ChooseQuestion();
  ResetTimer();
  fire(comps.questionBG, "Enter");
  fire(cameraAnimator(), "Enter");
  UnlockAnswers();
  ResetJokers();
  co_await engine::wait(1.0f);

  timer.paused = false;
  if (!correct && !comps.flashedJoker) {
    comps.flashedJoker = true;
    startRoutine(FlashJokers());
  }
}

void GameManager::setAnswerColor(int index, const glm::vec4& color) {
  if (index < 0 || static_cast<size_t>(index) >= comps.answerObjs.size()) return;
  if (engine::Object* box = comps.answerObjs[static_cast<size_t>(index)]->child(0))
    if (auto* image = box->get<engine::Image>()) image->color = color;
}

}  // namespace atlas
