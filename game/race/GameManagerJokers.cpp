// The three jokers of a race: second try (0), half (1) and time (2), their debit and their buttons.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"
#include "game/questions/Question.h"
#include "game/race/GameManager.h"
#include "game/race/JokerLook.h"

namespace atlas {
namespace {
// The joker ids.
constexpr int kSecondTry = 0, kHalf = 1, kTime = 2;
// The time joker fills the clock to this many seconds.
constexpr float kRefillSeconds = 30.0f;
}  // namespace

bool GameManager::jokerCanAct(int type) const {
  // Only while the question is live: not in the intro, the feedback, the transition, a refill or
  // behind the pause menu.
  if (!live()) return false;
  const auto& v = comps.currentQuestion->questionValues;
  bool wrongLeft = false;
  for (size_t i = 0; i < v.answers.size(); ++i)
    wrongLeft |= static_cast<int>(i) != v.correctAnswer && !(i < comps.answerDeleted.size() && comps.answerDeleted[i]);
  switch (type) {
    case kSecondTry:
      // A second try needs a wrong answer left to miss with.
      return !hasDouble && wrongLeft;
    case kHalf:
      return wrongLeft;
    default:
      // The refill never lowers the clock.
      return timer.currentTime < kRefillSeconds;
  }
}

void GameManager::UseJoker(int type) {
  if (type < kSecondTry || type > kTime) return;
  if (!player_->HasJoker(type) || !jokerCanAct(type)) {
    // None left, or nothing it could do now: it is not spent.
    sound->play(sounds::JokerDenied);
    return;
  }
  switch (type) {
    case kSecondTry:
      TwiceJoker();
      break;
    case kHalf:
      HalfJoker();
      break;
    default:
      startRoutine(Rewind());
      break;
  }
  player_->JokerUsed(type);
  UpdateJokerCounts();
}

void GameManager::TwiceJoker() {
  sound->play(sounds::JokerSecondTry);
  hasDouble = true;
  const auto& v = comps.currentQuestion->questionValues;
  using VarType = QuestionVariable::VarType;
  if (!v.answers.empty() && v.answers[0]->type == VarType::Sprite) {
    comps.twoXImageAnim->setTrigger(triggers::In);
    comps.twoXImage = true;
  } else if (v.query && v.query->type != VarType::Text) {
    comps.twoXHybridAnim->setTrigger(triggers::In);
    comps.twoXHybrid = true;
  } else {
    comps.twoXTextAnim->setTrigger(triggers::In);
    comps.twoXText = true;
  }
}

void GameManager::HalfJoker() {
  const auto& v = comps.currentQuestion->questionValues;
  const int n = static_cast<int>(v.answers.size());
  sound->play(sounds::JokerHalf);
  auto gone = [&](int i) { return i == v.correctAnswer || comps.answerDeleted[static_cast<size_t>(i)]; };
  // Half of the offered answers go, never the right one; when fewer wrong ones are left (a second
  // try took one already), all the wrong ones that are left go.
  int left = 0;
  for (int i = 0; i < n; ++i) left += gone(i) ? 0 : 1;
  const int removals = std::min(n / 2, left);
  int pos = engine().random().range(0, n);
  for (int r = 0; r < removals; ++r) {
    while (gone(pos)) pos = engine().random().range(0, n);
    comps.answerObjs[static_cast<size_t>(pos)]->get<engine::Button>()->interactable = false;
    comps.answerDeleted[static_cast<size_t>(pos)] = true;
    startRoutine(PoofAnswer(pos));
  }
}

engine::Routine GameManager::Rewind() {
  sound->play(sounds::JokerTimeRewind);
  pauseCountdown();
  comps.timeAnim->setTrigger(triggers::Pop);
  comps.timerOff = false;
  co_await engine::wait(0.7f);

  const float t0 = std::trunc(timer.currentTime);
  float shown = t0;
  const float step = (kRefillSeconds - t0) / 10.0f;
  for (int i = 0; i < 10; ++i) {
    shown += step;
    timer.timeText->text = std::to_string(static_cast<int>(shown));
    co_await engine::wait(0.1f);
  }
  timer.currentTime = kRefillSeconds;
  timer.timeText->text = fmt::format("{}", kRefillSeconds);
  co_await engine::wait(0.2f);
  timer.paused = false;
}

void GameManager::TimeJoker() { startRoutine(Rewind()); }

void GameManager::UpdateJokerCounts() {
  const auto& counts = player_->JokerCounts();
  for (size_t i = 0; i < comps.jokerCounts.size() && i < counts.size(); ++i)
    comps.jokerCounts[i]->text = std::to_string(counts[i]);
  // A joker with none left shows it; a tap on it still answers with the "none left" sound.
  for (size_t i = 0; i < comps.jokerLooks.size() && i < counts.size(); ++i)
    comps.jokerLooks[i]->setSpent(counts[i] <= 0);
}

void GameManager::ResetJokers() {
  for (engine::Button* b : comps.jokerButtons) b->interactable = true;
  std::fill(comps.answerDeleted.begin(), comps.answerDeleted.end(), false);
  const std::pair<bool*, engine::Animator*> indicators[] = {{&comps.twoXText, comps.twoXTextAnim},
                                                            {&comps.twoXImage, comps.twoXImageAnim},
                                                            {&comps.twoXHybrid, comps.twoXHybridAnim}};
  for (const auto& [shown, anim] : indicators) {
    if (!*shown) continue;
    anim->setTrigger(triggers::Out);
    *shown = false;
  }
}

void GameManager::LockJokers() {
  for (engine::Button* b : comps.jokerButtons) b->interactable = false;
}

void GameManager::jokerCaptions(const char* trigger) {
  if (firstRace_) comps.jokerCaptions->setTrigger(trigger);
}

engine::Routine GameManager::FlashJokers() {
  engine::Object* parent = comps.jokerShineParent;
  for (size_t i = 0; i < parent->childCount(); ++i) fire(parent->child(i)->get<engine::Animator>(), triggers::Enter);
  jokerCaptions(triggers::In);
  co_await engine::wait(2.0f);
  for (size_t i = 0; i < parent->childCount(); ++i) fire(parent->child(i)->get<engine::Animator>(), triggers::Exit);
  jokerCaptions(triggers::Out);
}

}  // namespace atlas
