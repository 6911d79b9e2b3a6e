// The three jokers of a race: second try (0), half (1) and time (2), their debit and their buttons.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/PlayerData.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"

namespace atlas {

bool GameManager::jokerCanAct(int type) const {
  // Only while the question is live: not in the intro, the feedback, the transition or a refill.
  if (timer.paused || !comps.currentQuestion) return false;
  const auto& v = comps.currentQuestion->questionValues;
  switch (type) {
    case 0:
      return !hasDouble;
    case 1:
      for (size_t i = 0; i < v.answers.size(); ++i)
        if (static_cast<int>(i) != v.correctAnswer && !(i < comps.answerDeleted.size() && comps.answerDeleted[i]))
          return true;
      return false;
    default:
      return true;
  }
}

void GameManager::UseJoker(int type) {
  if (type < 0 || type > 2) return;
  PlayerData* player = PlayerData::instance;
  if (!player || !player->HasJoker(type) || !jokerCanAct(type)) {
    // None left, or nothing it could do now: it is not spent.
    if (sound) sound->play(19);
    return;
  }
  switch (type) {
    case 0:
      TwiceJoker();
      break;
    case 1:
      HalfJoker();
      break;
    default:
      startRoutine(Rewind());
      break;
  }
  player->JokerUsed(type);
  UpdateJokerCounts();
}

void GameManager::TwiceJoker() {
  if (sound) sound->play(37);
  hasDouble = true;
  const auto& v = comps.currentQuestion->questionValues;
  using VarType = QuestionVariable::VarType;
  if (!v.answers.empty() && v.answers[0]->type == VarType::Sprite) {
    fire(comps.twoXImageAnim, "In");
    comps.twoXImage = true;
  } else if (v.query && v.query->type != VarType::Text) {
    fire(comps.twoXHybridAnim, "In");
    comps.twoXHybrid = true;
  } else {
    fire(comps.twoXTextAnim, "In");
    comps.twoXText = true;
  }
}

void GameManager::HalfJoker() {
  const auto& v = comps.currentQuestion->questionValues;
  const int n = static_cast<int>(v.answers.size());
  if (sound) sound->play(36);
  auto gone = [&](int i) { return i == v.correctAnswer || comps.answerDeleted[static_cast<size_t>(i)]; };
  // Half of the offered answers go, never the right one; when fewer wrong ones are left (a second
  // try took one already), all the wrong ones that are left go.
  int left = 0;
  for (int i = 0; i < n; ++i) left += gone(i) ? 0 : 1;
  const int removals = std::min(n / 2, left);
  int pos = engine().random().range(0, n);
  for (int r = 0; r < removals; ++r) {
    while (gone(pos)) pos = engine().random().range(0, n);
    if (auto* b = comps.answerObjs[static_cast<size_t>(pos)]->get<engine::Button>()) b->interactable = false;
    comps.answerDeleted[static_cast<size_t>(pos)] = true;
    startRoutine(PoofAnswer(pos));
  }
}

engine::Routine GameManager::Rewind() {
  if (sound) sound->play(38);
  if (comps.timerOff) clearWarning();
  if (sound) sound->stop(21);
  timer.paused = true;
  fire(comps.timeAnim, "Pop");
  comps.timerOff = false;
  co_await engine::wait(0.7f);

  const float t0 = std::trunc(timer.currentTime);
  float shown = t0;
  const float step = (30.0f - t0) / 10.0f;
  for (int i = 0; i < 10; ++i) {
    shown += step;
    timer.timeText->text = std::to_string(static_cast<int>(shown));
    co_await engine::wait(0.1f);
  }
  timer.currentTime = 30.0f;
  timer.timeText->text = "30";
  co_await engine::wait(0.2f);
  timer.paused = false;
}

void GameManager::TimeJoker() { startRoutine(Rewind()); }

void GameManager::UpdateJokerCounts() {
  if (!PlayerData::instance) return;
  const auto& counts = PlayerData::instance->JokerCounts();
  for (size_t i = 0; i < comps.jokerCounts.size() && i < counts.size(); ++i)
    comps.jokerCounts[i]->text = std::to_string(counts[i]);
}

void GameManager::ResetJokers() {
  for (engine::Button* b : comps.jokerButtons) b->interactable = true;
  std::fill(comps.answerDeleted.begin(), comps.answerDeleted.end(), false);
  if (comps.twoXText) {
    fire(comps.twoXTextAnim, "Out");
    comps.twoXText = false;
  }
  if (comps.twoXImage) {
    fire(comps.twoXImageAnim, "Out");
    comps.twoXImage = false;
  }
  if (comps.twoXHybrid) {
    fire(comps.twoXHybridAnim, "Out");
    comps.twoXHybrid = false;
  }
}

void GameManager::LockJokers() {
  for (engine::Button* b : comps.jokerButtons) b->interactable = false;
}

engine::Routine GameManager::FlashJokers() {
  engine::Object* parent = comps.jokerShineParent;
  if (!parent) co_return;
  for (size_t i = 0; i < parent->childCount(); ++i) fire(parent->child(i)->get<engine::Animator>(), "Enter");
  co_await engine::wait(2.0f);
  for (size_t i = 0; i < parent->childCount(); ++i) fire(parent->child(i)->get<engine::Animator>(), "Exit");
}

}  // namespace atlas
