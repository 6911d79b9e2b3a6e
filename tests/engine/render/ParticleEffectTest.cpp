#include <gtest/gtest.h>

#include "engine/render/ParticleEffect.h"
#include "tests/support/TestWorld.h"

namespace {

engine::ParticleEffect& effect(testsupport::TestWorld& w) {
  engine::ParticleEffect* p = nullptr;
  w.scene("S", [&](engine::Scene& s) { p = &s.create("Sparkles").add<engine::ParticleEffect>(); });
  p->duration = 1.0f;
  p->lifetime = 0.5f;
  p->rate = 20.0f;
  return *p;
}

}  // namespace

TEST(ParticleEffect, PlaysForItsDurationAndTheLifeOfItsLastParticles) {
  testsupport::TestWorld w;
  auto& p = effect(w);
  EXPECT_FALSE(p.isPlaying());
  p.play();
  w.seconds(1.4f);
  EXPECT_TRUE(p.isPlaying());
  w.seconds(0.2f);
  EXPECT_FALSE(p.isPlaying());
  // Nothing drew it, so nothing was simulated.
  EXPECT_TRUE(p.particles().empty());

  p.play();
  w.seconds(0.3f);
  p.stop();
  w.seconds(0.45f);
  EXPECT_TRUE(p.isPlaying());
  w.seconds(0.1f);
  EXPECT_FALSE(p.isPlaying());

  p.loop = true;
  p.play();
  w.seconds(5.0f);
  EXPECT_TRUE(p.isPlaying());
}

TEST(ParticleEffect, SimulatesOnlyWhatCanStillBeSeen) {
  testsupport::TestWorld w;
  auto& p = effect(w);
  p.burst = 5;
  p.play();
  const double t0 = w.engine.time().time();
  p.simulate(t0 + 0.25);
  // The burst and a quarter second at 20 a second.
  EXPECT_EQ(p.particles().size(), 5u + 5u);
  for (const auto& q : p.particles()) EXPECT_LE(q.age, 0.25f + 1e-4f);
  // Back on screen after a long while: only particles young enough to be alive are there.
  p.loop = true;
  p.simulate(t0 + 100.0);
  EXPECT_LE(p.particles().size(), 11u);
  for (const auto& q : p.particles()) EXPECT_LT(q.age, p.lifetime);
  p.maxParticles = 3;
  p.play();
  p.simulate(w.engine.time().time() + 0.2);
  EXPECT_EQ(p.particles().size(), 3u);
}
