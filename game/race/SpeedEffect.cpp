/*
 * Runs the smoke for as long as it takes to trigger the child lines one by one, in a routine that
 * DoEffect() starts and does not wait for.
 */
#include "game/race/SpeedEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"

namespace atlas {

void SpeedEffect::DoEffect() { startRoutine(lines()); }

engine::Routine SpeedEffect::lines() {
  if (smoke) smoke->play();
  for (size_t i = 0; i < object().childCount(); ++i) {
    engine::Object* line = object().child(i);
    const int r = engine().random().range(0, 360);
    line->transform().setEulerAngles({0.0f, 0.0f, static_cast<float>(r)});
    if (auto* a = line->get<engine::Animator>()) a->setTrigger("Go");
    // Also waits after the last line, so twelve lines give about 0.4 s of smoke.
    co_await engine::wait(0.033f);
  }
  if (smoke) smoke->stop();
}

}  // namespace atlas
