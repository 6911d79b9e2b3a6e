// What a tapped answer does: the pending colour, right or wrong with the correct answer shown, the
// progress mark, the second try, and the puff that takes an answer away.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"

namespace atlas {
namespace {
// Cyan marks a tapped answer until its verdict shows; green and red also colour the progress
// marks.
const glm::vec4 kCyan(0.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const glm::vec4 kRed(1.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

// Locking comes before the routine starts, so that a second tap during its waits cannot start
// another verdict for the same question.
void GameManager::Answer(int input) {
  LockAnswers();
  startRoutine(AnswerAnim(input, input == comps.currentQuestion->questionValues.correctAnswer));
}

void GameManager::SetNode(bool input) {
  comps.correctNodes[static_cast<size_t>(currentQuestion)]->color = input ? kGreen : kRed;
}

// A right answer takes two seconds to reach PlanesShift, a final miss three: one pending, one red,
// one with the correct answer in green.
engine::Routine GameManager::AnswerAnim(int input, bool correct) {
  pauseCountdown();
  LockJokers();
  setAnswerColor(input, kCyan);
  co_await engine::wait(1.0f);

  if (correct) {
    sound->play(sounds::AnswerCorrect);
    setAnswerColor(input, kGreen);
    SetNode(true);
    co_await engine::wait(1.0f);
    startRoutine(PlanesShift(true));
    co_return;
  }
  sound->play(sounds::AnswerWrong);
  setAnswerColor(input, kRed);
  co_await engine::wait(1.0f);

  // The second try is spent here, so another miss falls through to the reveal. The question stays
  // open: no progress mark is set and PlanesShift does not run.
  if (hasDouble) {
    hasDouble = false;
    comps.answerDeleted[static_cast<size_t>(input)] = true;
    startRoutine(PoofAnswer(input));
    timer.paused = false;
    UnlockAnswers();
    co_return;
  }
  sound->play(sounds::RevealCorrect);
  setAnswerColor(comps.currentQuestion->questionValues.correctAnswer, kGreen);
  SetNode(false);
  co_await engine::wait(1.0f);
  startRoutine(PlanesShift(false));
}

engine::Routine GameManager::PoofAnswer(int id) {
  engine::Object* box = comps.answerObjs[static_cast<size_t>(id)];
  engine::Object& puff = engine().instantiate(*comps.poof, &comps.answerArea->object());
  puff.setActive(true);
  puff.transform().setPosition(box->transform().position());
  co_await engine::wait(0.20833334f);
  // Only the first three children are hidden, fewer if the box has fewer; the box itself stays
  // active and keeps its index in answerObjs.
  for (size_t c = 0; c < 3 && c < box->childCount(); ++c) box->child(c)->setActive(false);
}

}  // namespace atlas
