// After a race: the trophy for a first or second place, a life back for a first place, then once the
// return tutorial, once the store review, and later an interstitial. On other visits: the spin tutorial
// until the player has spun the globe.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DataManager.h"
#include "game/content/LocalizedText.h"
#include "game/content/UiText.h"
#include "game/menu/AdWait.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/StatTrophy.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/ScreenPlacement.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RealTimeKeeper.h"
#include "game/progress/TutorialManager.h"

namespace atlas {

engine::Routine MainMenuManager::ShowTrophy(int place) {
  if (DataManager* data = DataManager::instance) data->returning = false;
  TrophyComponents& t = w_.trophy;
  if ((place == 1 || place == 2) && static_cast<size_t>(place) <= t.trophies.size()) {
    co_await engine::wait(1.0f);
    const size_t i = static_cast<size_t>(place - 1);
    engine::Animator* cup = t.trophies[i];
    show(&cup->object(), true);
    show(t.placementTexts[i], true);
    fire(t.placementTexts[i]->get<engine::Animator>(), "In");
    t.trophyAnchor->follow(cup->object().get<ScreenPlacement>());
    fire(cup, "In");
    fire(t.trophyBg, "In");
    playSound(sounds::TrophyShine);
    co_await engine::wait(2.0f);
    fire(cup, "Out");
    fire(t.trophyAnim, "Out");
    fire(t.trophyBg, "Out");
    fire(t.placementTexts[i]->get<engine::Animator>(), "Out");
  }
  if (!w_.pro && place == 1 && savedLives() <= maxLives() - 1) {
    co_await engine::wait(1.0f);
    // The refund starts from the lives saved now (an ad life may have come in meanwhile).
    const int lives = savedLives();
    if (lives >= maxLives()) w_.lifeTimeKeeper->ResetRefTime();
    PlayerData::instance->SetLives(lives + 1);
    show(t.lifeBack, true);
    fire(t.lifeBack->get<engine::Animator>(), "In");
    CountJokers();
  }
  release();

  // The follow-up is a popup too: it waits for the life's reward animation, and takes the menu before
  // anything else waiting for it can.
  while (!free()) co_await engine::nextFrame();
  TutorialManager* tutorials = w_.tutorial.manager;
  if (tutorials && !tutorials->returnDone) {
    hold();
    startRoutine(ReturnTutorial());
  } else if (PlayerData::instance && !PlayerData::instance->GetRateStatus()) {
    startRoutine(ShowReview());
    PlayerData::instance->SetRateStatus();
  } else {
    startRoutine(WaitForInterstitial());
  }
  if (t.lifeBack && t.lifeBack->activeSelf()) {
    co_await engine::wait(2.0f);
    fire(t.lifeBack->get<engine::Animator>(), "Out");
  }
}

engine::Routine MainMenuManager::RequestReview() {
  if (!reviewManager) co_return;
  // The answer may come after this routine has ended with its scene: it writes only what it owns.
  auto done = std::make_shared<bool>(false);
  reviewManager->requestReviewInfo(object(), [this, done](const engine::ReviewService::InfoResult& r) {
    if (r.error == 0) reviewInfo = r.info;
    reviewAsked_ = true;
    *done = true;
  });
  while (!*done) co_await engine::nextFrame();
}

engine::Routine MainMenuManager::ShowReview() {
  if (!reviewManager) co_return;
  hold();
  // The prompt holds the menu while it is up, but never for longer than the limit. A return without a
  // trophy comes here in the menu's first frame, before the store has answered the request made at
  // entry: the launch waits for that answer, or the one request a player ever gets would go unseen.
  const double until = engine().time().time() + static_cast<double>(w_.reviewLimit);
  while (!reviewAsked_ && engine().time().time() < until) co_await engine::nextFrame();
  auto done = std::make_shared<bool>(false);
  reviewManager->launchReview(object(), reviewInfo, [done] { *done = true; });
  while (!*done && engine().time().time() < until) co_await engine::nextFrame();
  reviewInfo.reset();
  release();
}

engine::Routine MainMenuManager::SpinTutorial() {
  hold();  // for the rest of this visit
  fire(w_.tutorial.tutorial, "Enter");
  fire(w_.tutorial.hand, "Swipe");
  w_.tutorial.text->SetId(UiText::tutorialSpin);
  playSound(sounds::TutorialPop);
  co_await engine::wait(0.5f);
  for (;;) {
    if (spinning) {
      if (w_.tutorial.manager && !w_.tutorial.manager->spinDone) w_.tutorial.manager->SetSpinDone();
      fire(w_.tutorial.tutorial, "Exit");
    }
    co_await engine::nextFrame();
  }
}

bool MainMenuManager::tappedThisFrame() const {
  for (const engine::PointerEvent& e : engine().input().pointerEvents())
    if (e.phase == engine::PointerEvent::Phase::Down) return true;
  return false;
}

void MainMenuManager::pointHandAt(const engine::RectTransform* anchor) {
  for (engine::RectTransform* r : {w_.tutorial.handParent, w_.tutorial.background}) {
    r->anchorMin = anchor->anchorMin;
    r->anchorMax = anchor->anchorMax;
    r->anchoredPosition = anchor->anchoredPosition;
  }
}

engine::Routine MainMenuManager::ReturnTutorial() {
  TutorialComponents& t = w_.tutorial;
  fire(t.tutorial, "Enter");
  show(&t.hand->object(), false);
  playSound(sounds::TutorialPop);
  if (!w_.pro) {
    const DataManager* data = DataManager::instance;
    t.text->SetId(data && data->placement == 1 ? UiText::tutorialReturnFirst : UiText::tutorialReturnOther);
    show(t.center, true);
    show(t.centerHole, false);
    co_await engine::wait(0.5f);
    while (!tappedThisFrame()) co_await engine::nextFrame();
  }
  show(&t.hand->object(), true);
  fire(t.hand, "Click");
  show(t.center, false);
  show(t.centerHole, true);
  struct Step {
    int text;
    const engine::RectTransform* anchor;
    bool inPro;
  };
  const Step steps[] = {{UiText::tutorialPointStats, t.anchor1, true},
                        {UiText::tutorialPointLives, t.anchor2, false},
                        {UiText::tutorialPointSpin, t.anchor3, true}};
  for (const Step& step : steps) {
    if (w_.pro && !step.inPro) continue;
    t.text->SetId(step.text);
    pointHandAt(step.anchor);
    playSound(sounds::ButtonTap);
    co_await engine::wait(0.25f);
    while (!tappedThisFrame()) co_await engine::nextFrame();
  }
  if (t.manager) t.manager->SetReturnDone();
  fire(t.tutorial, "Exit");
  release();
}

}  // namespace atlas
