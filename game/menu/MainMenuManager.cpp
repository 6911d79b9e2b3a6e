// The menu controller: its wiring, the start sequence, the holds that keep popups apart, the hand-overs
// to the race and to the character screen, and the ads it waits for.
#include "game/menu/MainMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/menu/AdWait.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerName.h"
#include "game/progress/RealTimeKeeper.h"
#include "game/progress/TutorialManager.h"
#include "game/services/AdManager.h"

namespace atlas {

// Checks the scene's wiring once at creation, then sends the curtain away, fills the menu and
// starts the coroutines that carry it on. What opens first depends on how the visit began: a
// trophy after a race, the spin tutorial, or an interstitial. Popups and hand-overs share one hold
// counter, and the menu is free while it stands at zero. Leaving sets a flag that turns further
// taps away, then closes the curtain before the next scene loads. wire() has to come before
// creation, because an incomplete wiring leaves the menu inert.
MainMenuManager* MainMenuManager::instance = nullptr;

namespace {

// An empty list passes, so callers that need entries test the size as well: no poppers at all is
// accepted, while an empty list of trophies is stopped by its size test.
template <class T>
bool allSet(const std::vector<T*>& list) {
  for (const T* p : list)
    if (!p) return false;
  return true;
}

}  // namespace

void MainMenuManager::wire(Wiring wiring) {
  w_ = std::move(wiring);
  wired_ = true;
}

// Returns the first problem found, or an empty string when the wiring is complete. Within each
// condition the size and null tests stand before the dereferences that rely on them, so their
// order matters.
std::string MainMenuManager::wiringProblem() const {
  if (!wired_) return "the scene gave it nothing";
  const SceneComponents& s = w_.scene;
  const size_t lives = static_cast<size_t>(maxLives());
  if (!s.globe || !s.topBar || !s.lifeBar || !s.statPanel || !s.statPrefab || !s.spin || !s.statButton || !s.stats ||
      !s.canvas || !s.ticket || !s.ticketName || !s.green || !s.red || !s.purple || !s.playerName || !s.block ||
      !s.dailyPanel || !s.adLifeButton)
    return "a scene object is missing";
  // Spin() and refuseSpin() use this button without a null test, so its presence has to be
  // established here.
  if (!s.green->get<engine::Button>()) return "the main spin button has no button";
  if (s.lives.size() != lives || !allSet(s.lives) || !s.lives[0]->object().parent() ||
      !s.lives[0]->object().parent()->parent() || !lifeHolder())
    return "it needs " + std::to_string(lives) + " life icons, two levels below an animated holder";
  if (s.dailySymbols.size() < 7 || s.dailyTicks.size() < 6 || !allSet(s.dailySymbols) || !allSet(s.dailyTicks))
    return "the daily panel needs 7 day symbols and 6 ticks";
  if (w_.dailyRewards.size() != 7) return "there must be 7 daily rewards";
  const TutorialComponents& t = w_.tutorial;
  if (!t.tutorial || !t.hand || !t.handParent || !t.background || !t.centerHole || !t.center || !t.text || !t.anchor1 ||
      !t.anchor2 || !t.anchor3)
    return "a piece of the tutorial overlay is missing";
  const TrophyComponents& tr = w_.trophy;
  if (tr.trophies.size() < 2 || tr.placementTexts.size() < tr.trophies.size() || !allSet(tr.trophies) ||
      !allSet(tr.placementTexts) || !tr.trophyAnchor || !tr.trophyAnim || !tr.trophyBg || !tr.lifeBack)
    return "the trophy presentation needs two trophies with captions, an anchor and its backdrop";
  if (w_.jokerTimeKeepers.size() != 3 || !allSet(w_.jokerTimeKeepers) || !w_.lifeTimeKeeper || !w_.dailyKeeper ||
      !w_.dailyCancelKeeper)
    return "a timer is missing";
  if (w_.timeParents.size() != 3 || w_.timeFills.size() != 3 || w_.jokerCounts.size() != 3 || !allSet(w_.timeParents) ||
      !allSet(w_.timeFills) || !allSet(w_.jokerCounts))
    return "each joker needs a counter and a timer ring";
  for (const auto* icons : {&w_.twicePrefabs, &w_.halfPrefabs, &w_.timePrefabs})
    if (icons->size() < 2 || !allSet(*icons)) return "each joker needs at least two flying icons";
  if (w_.lifePrefabs.size() < lives || !allSet(w_.lifePrefabs) || !allSet(w_.poppers) || !w_.jokerBg)
    return "the reward animation needs a flying icon per life and its backdrop";
  if (!w_.sound || !allSet(w_.lifePurchases)) return "the sound or a life button is missing";
  return {};
}

// The instance is registered even when the wiring is incomplete, so the public actions must test
// broken_ themselves before touching the scene.
void MainMenuManager::created() {
  instance = this;
  if (const std::string problem = wiringProblem(); !problem.empty()) {
    engine::Log::error("The main menu cannot start: {}", problem);
    broken_ = true;
    fireCurtain(engine(), "Leave");
    return;
  }
  // turnGlobe() rotates about this tilted axis, which is the zero vector until now. Normalizing
  // divides by about 1.04, giving roughly (-0.19, 0.96, 0.19).
  globeAxis_ = glm::normalize(glm::vec3(-0.2f, 1.0f, 0.2f));
  startSequence();
}

void MainMenuManager::destroyed() {
  // A newer controller may already have registered itself, and its pointer must survive the end of
  // this one.
  if (instance == this) instance = nullptr;
}

void MainMenuManager::update() {
  // CheckForSpin() dereferences the globe unchecked, so it must not run on a broken wiring.
  if (!broken_) CheckForSpin();
}

void MainMenuManager::startSequence() {
  fireCurtain(engine(), "Leave");
  // Adds a row per country without removing earlier ones, so a second run on the same controller
  // would double the list.
  InitStatPage();
  holds_ = 0;
  // Makes the first held frame only note the pointer's position. Without it, the distance from a
  // stale position could count as a flick.
  firstFrame = true;
  prevMouseX = engine().input().pointerPosition().x;
  playSound(sounds::MusicMenu);

  const PlayerData* player = PlayerData::instance;
  const DataManager* data = DataManager::instance;
  const std::string name = playerName(player, data);
  w_.scene.playerName->text = name;
  if (w_.scene.ticketPilot) w_.scene.ticketPilot->text = name;

  if (w_.pro) {
    show(w_.scene.topBar, false);
    show(w_.scene.lifeBar, false);
  } else {
    CheckFreeJoker();
    CheckForExtraLife();
    ManageLives();
    CheckDailyAvailable();
  }

  reviewManager = w_.review;
  startRoutine(RequestReview());

  // The tutorial flags of this visit, whichever way it began: the return tutorial marks its end on them.
  w_.tutorial.manager = TutorialManager::instance;
  // One branch runs per visit, in this priority: a player back from a race sees the trophy even if
  // the spin tutorial is still undone, and the interstitial is tried only when neither applies.
  if (data && data->returning) {
    // Held before the routine starts, so nothing started further down finds the menu free in
    // between.
    hold();
    startRoutine(ShowTrophy(data->placement));
  } else if (w_.tutorial.manager && !w_.tutorial.manager->spinDone) {
    startRoutine(SpinTutorial());
  } else {
    startRoutine(WaitForInterstitial());
  }

  if (!w_.pro) {
    startRoutine(UpdateFreeTimer());
    UpdateJokerCounts();
    if (dailyAvailable) startRoutine(WaitForDaily());
  }
}

// Holds are counted, not flagged: after two holds and one release the menu is still held. Each
// hold needs its own release.
void MainMenuManager::hold() { ++holds_; }

void MainMenuManager::release() {
  // Stops at zero because free() compares with zero exactly; a count of -1 would block the menu as
  // surely as a popup.
  if (holds_ > 0) --holds_;
}

int MainMenuManager::savedLives() const { return PlayerData::instance ? PlayerData::instance->GetLives() : 0; }

int MainMenuManager::maxLives() const { return PlayerData::instance ? PlayerData::instance->maxLives : 3; }

void MainMenuManager::playSound(int id) {
  if (w_.sound) w_.sound->play(id);
}

// Tolerates missing links, since wiringProblem() calls it to find out whether the holder exists.
engine::Animator* MainMenuManager::lifeHolder() const {
  if (w_.scene.lives.empty() || !w_.scene.lives[0]) return nullptr;
  engine::Object* slot = w_.scene.lives[0]->object().parent();
  engine::Object* holder = slot ? slot->parent() : nullptr;
  return holder ? holder->get<engine::Animator>() : nullptr;
}

// Null means no ad was shown, so the caller must skip both the wait and its hold. For a rewarded
// ad, num must be a valid index into rewardedIds; for an interstitial it does not affect the unit
// waited on. The caller owns the wait and keeps it alive until it is over.
std::unique_ptr<AdWait> MainMenuManager::showAd(AdType type, int num) {
  AdManager* ads = AdManager::instance;
  if (!ads || !ads->DisplayAd(type, num)) return nullptr;
  const bool rewarded = type == AdType::Rewarded;
  const std::string unit = rewarded ? ads->rewardedIds[static_cast<size_t>(num)] : ads->interstitialId;
  return std::make_unique<AdWait>(engine(), object(),
                                  rewarded ? engine::AdService::Kind::Rewarded : engine::AdService::Kind::Interstitial,
                                  unit, rewarded ? w_.rewardedLimit : w_.interstitialLimit);
}

// Hand-overs ------------------------------------------------------------------------------------------

void MainMenuManager::GoToGame() {
  if (broken_ || leaving_) return;
  startRoutine(WaitForLoad());
}

void MainMenuManager::GoToGame(int id) {
  if (broken_ || leaving_) return;
  DataManager* data = DataManager::instance;
  // With 10 countries, ids 0 to 9 pass; the id later indexes the country list.
  if (!data || id < 0 || id >= static_cast<int>(data->countries.size())) return;
  if (w_.pro || savedLives() != 0) {
    data->country = id;
    show(w_.scene.block, true);
    startRoutine(WaitForLoad());
  } else {
    // leaving_ stays false on this path, so the menu remains usable and the player can still get a
    // life.
    fire(lifeHolder(), "Go");
    playSound(sounds::JokerDenied);
    startRoutine(EnableAdButton());
  }
}

void MainMenuManager::GoToSelect() {
  if (broken_ || leaving_) return;
  playSound(sounds::ButtonTap);
  startRoutine(WaitForLoading());
}

engine::Routine MainMenuManager::WaitForLoad() {
  if (!w_.pro) {
    // The life spent is the last of those saved now, whatever the counters show.
    const int lives = savedLives();
    // Ends before leaving_ is set, so a refused start locks nothing. It also covers a missing
    // PlayerData, which reads as zero lives, and so makes the dereference below valid.
    if (lives < 1) co_return;
    // Set before the first wait, so a second tap during the animation or the ad cannot start
    // another hand-over and spend another life.
    leaving_ = true;
    hold();
    playSound(sounds::ButtonTap);
    // With 3 lives saved, icon 2 leaves and 2 are stored. If more lives are saved than there are
    // icons, none leaves but the life is still spent.
    if (static_cast<size_t>(lives) <= w_.scene.lives.size())
      fire(w_.scene.lives[static_cast<size_t>(lives - 1)], "Leave");
    // Stored before the ad, so the way the ad ends has no bearing on the life spent.
    PlayerData::instance->SetLives(lives - 1);
    co_await engine::wait(0.8f);
    if (std::unique_ptr<AdWait> ad = showAd(AdType::Interstitial, 0)) {
      waitAd = true;
      co_await engine::until([&ad] { return ad->over(); });
      AdClosed();
    }
  } else {
    leaving_ = true;
    hold();
    playSound(sounds::ButtonTap);
  }
  fireCurtain(engine(), "Enter");
  playSound(sounds::CurtainWhoosh);
  // Gives the curtain a second to close before the music stops and the scene changes.
  co_await engine::wait(1.0f);
  if (w_.sound) w_.sound->stop(sounds::MusicMenu);
  engine().scenes().loadAsync("GameScreen");
}

// Costs no life and shows no ad, and unlike the way to the race it leaves the menu music playing.
engine::Routine MainMenuManager::WaitForLoading() {
  leaving_ = true;
  hold();
  fireCurtain(engine(), "Enter");
  playSound(sounds::CurtainWhoosh);
  co_await engine::wait(1.0f);
  engine().scenes().loadAsync("CharSelection");
}

engine::Routine MainMenuManager::WaitForInterstitial() {
  std::unique_ptr<AdWait> ad = showAd(AdType::Interstitial, 0);
  if (!ad) co_return;
  // Taken only once an ad is really up; the early return above therefore has nothing to release.
  hold();
  co_await engine::until([&ad] { return ad->over(); });
  InterstitialClosed();
}

void MainMenuManager::InterstitialClosed() { release(); }

// The shop and the code panel ----------------------------------------------------------------------

bool MainMenuManager::OpenServicePanel() {
  // A false result takes no hold, so the panel must stay closed and must not report a closing.
  if (broken_ || leaving_ || !free()) return false;
  ++servicePanels_;
  hold();
  return true;
}

void MainMenuManager::ServicePanelClosed() {
  // A closing without a matching opening is ignored; otherwise it would release a hold that
  // belongs to another popup.
  if (servicePanels_ == 0) return;
  --servicePanels_;
  release();
  // Comes after the panel's count and hold are given up, because a credit queued behind the panel
  // is to be counted once the counters are visible again.
  if (countQueued_) CountJokers();
}

void MainMenuManager::AdClosed() { waitAd = false; }

// Has to work on a broken menu too, so a missing timer is written as JSON null and a missing ring
// as 0.
void MainMenuManager::inspect(nlohmann::json& out) const {
  const auto keeper = [](const RealTimeKeeper* k) {
    nlohmann::json j;
    if (k) k->inspect(j);
    return j;
  };
  nlohmann::json jokerKeepers = nlohmann::json::array();
  for (const RealTimeKeeper* k : w_.jokerTimeKeepers) jokerKeepers.push_back(keeper(k));
  nlohmann::json fills = nlohmann::json::array();
  for (const engine::Image* f : w_.timeFills) fills.push_back(f ? f->fillAmount : 0.0f);
  out = {
      {"config",
       {{"spinSensitivity", w_.config.spinSensitivity},
        {"spinAcc", w_.config.spinAcc},
        {"spinFriction", w_.config.spinFriction}}},
      {"scene", {{"statOpen", w_.scene.statOpen}, {"statIn", w_.scene.statIn}, {"statSpacing", w_.scene.statSpacing}}},
      {"jokerTimeKeepers", jokerKeepers},
      {"lifeTimeKeeper", keeper(w_.lifeTimeKeeper)},
      {"dailyKeeper", keeper(w_.dailyKeeper)},
      {"dailyCancelKeeper", keeper(w_.dailyCancelKeeper)},
      {"timeFills", fills},
      {"freeAvailables", freeAvailables},
      {"jokerNums", jokerNums},
      {"spinning", spinning},
      {"draggingStat", draggingStat},
      {"spinSpeed", spinSpeed},
      {"waitingAd", waitingAd},
      {"prevMouseX", prevMouseX},
      {"globeHeld", globeHeld},
      {"firstFrame", firstFrame},
      {"spinCount", spinCount},
      {"life", life},
      {"dailyAvailable", dailyAvailable},
      {"waitAd", waitAd},
      {"reviewInfo", reviewInfo ? nlohmann::json(reviewInfo->token) : nlohmann::json()},
      {"free", free()},
      {"holds", holds_},
      {"leaving", leaving_},
      {"animating", animating_},
      {"servicePanels", servicePanels_},
      {"pro", w_.pro},
      {"broken", broken_}};
}

}  // namespace atlas
