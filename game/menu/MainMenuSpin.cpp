// The globe: dragged and flicked with the pointer, turning on with inertia; a flick or a spin button
// whirls it and draws a country onto the ticket. The third spin of a visit costs a rewarded ad.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/menu/AdWait.h"
#include "game/menu/CountryFlag.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundId.h"

namespace atlas {
namespace {

constexpr float kAccelerating = 0.2f, kCoasting = 1.0f, kBraking = 1.0f;  // seconds
constexpr float kAcceleration = 5000.0f, kDeceleration = 1000.0f;         // degrees per second per second
constexpr float kOldTicketLeaves = 0.8f;

}  // namespace

void MainMenuManager::GlobeHold() {
  globeHeld = true;
  engine::Log::debug("Holding");
}

void MainMenuManager::GlobeLeave() {
  globeHeld = false;
  engine::Log::debug("Let go");
}

void MainMenuManager::turnGlobe(float degrees) {
  engine::Transform& t = w_.scene.globe->transform();
  t.rotateAround(t.position(), globeAxis_, degrees);
}

void MainMenuManager::CheckForSpin() {
  const engine::Input& input = engine().input();
  const float x = input.pointerPosition().x;
  // A press that began on the globe ends wherever it is released.
  if (globeHeld && !input.pointerHeld()) GlobeLeave();
  if (w_.scene.statIn || spinning) {
    // The press is ignored, but its state moves on: when the globe is free again its first held frame
    // only notes where the pointer is, so a press held past a spin never starts one by itself.
    firstFrame = true;
    prevMouseX = x;
    return;
  }
  const float dt = engine().time().deltaTime();
  if (globeHeld) {
    if (firstFrame) {
      prevMouseX = x;
      firstFrame = false;
      return;
    }
    const float delta = (prevMouseX - x) / static_cast<float>(engine().screenSize().x);
    if (std::fabs(delta) > w_.config.spinSensitivity)
      Spin(delta > 0.0f ? 1 : -1);
    else
      spinSpeed += delta * w_.config.spinAcc;
  } else {
    firstFrame = true;
  }
  spinSpeed -= spinSpeed * w_.config.spinFriction * dt;
  turnGlobe(spinSpeed * dt);
  prevMouseX = x;
}

void MainMenuManager::Spin(int dir) {
  // Never two at once, and never once a hand-over has begun: the drawn country would change the race.
  if (broken_ || spinning || leaving_) return;
  spinning = true;
  ++spinCount;
  w_.scene.green->get<engine::Button>()->interactable = false;
  startRoutine(TrySpinningThatsAGoodTrick(dir));
}

void MainMenuManager::refuseSpin() {
  --spinCount;
  w_.scene.green->get<engine::Button>()->interactable = true;
  spinning = false;
}

void MainMenuManager::RewardSpin() { waitingAd = false; }

engine::Routine MainMenuManager::TrySpinningThatsAGoodTrick(int dir) {
  if (spinCount == 3) {
    std::unique_ptr<AdWait> ad = showAd(AdType::Rewarded, 0);
    if (!ad) {
      refuseSpin();
      co_return;
    }
    waitingAd = true;
    hold();
    co_await engine::until([&ad] { return ad->over(); });
    release();
    if (ad->outcome() != AdWait::Outcome::Rewarded) {
      // Closed before its reward, failed or timed out: no spin, and the menu is usable again.
      waitingAd = false;
      refuseSpin();
      co_return;
    }
    RewardSpin();
  }
  if (spinCount >= 2) {
    co_await engine::wait(kOldTicketLeaves);
    fire(w_.scene.ticket, "Leave");
  }

  float time = kAccelerating, speed = 0.0f;
  w_.scene.spin->object().transform().setLocalEulerAngles({0.0f, 0.0f, dir == 1 ? 180.0f : 0.0f});
  fire(w_.scene.spin, "Enter");
  playSound(sounds::GlobeSpinStart);
  const float d = static_cast<float>(dir);
  while (time > 0.0f) {
    const float dt = engine().time().deltaTime();
    speed += d * kAcceleration * dt;
    turnGlobe(speed * dt);
    time -= dt;
    co_await engine::nextFrame();
  }

  const bool noLife = !w_.pro && savedLives() == 0;
  if (noLife) {
    fire(lifeHolder(), "Go");
    startRoutine(EnableAdButton());
    spinCount = 0;
  }

  time = kCoasting;
  do {
    const float dt = engine().time().deltaTime();
    turnGlobe(speed * dt);
    time -= dt;
    co_await engine::nextFrame();
  } while (time > 0.0f);

  const DataManager* data = DataManager::instance;
  if (!noLife && !leaving_ && data && !data->countries.empty()) {
    fire(w_.scene.ticket, "Enter");
    if (spinCount == 3) show(w_.scene.purple, false);
    if (spinCount == 2) {
      show(w_.scene.red, false);
      if (!w_.pro) show(w_.scene.purple, true);
    }
    const int index = engine().random().range(0, static_cast<int>(data->countries.size()));
    DataManager::instance->country = index;
    w_.scene.ticketName->text = data->countries[static_cast<size_t>(index)].name;
    if (w_.scene.ticketFlag) w_.scene.ticketFlag->picture = countryFlag(*data, index);
    playSound(sounds::CountryDrawn);
  }

  time = kBraking;
  do {
    const float dt = engine().time().deltaTime();
    speed -= d * kDeceleration * dt;
    turnGlobe(speed * dt);
    time -= dt;
    co_await engine::nextFrame();
  } while (time > 0.0f);
  spinning = false;
}

}  // namespace atlas
