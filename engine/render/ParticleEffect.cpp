/*
 * Emits, moves and ages particles in short steps up to a given time. play() resets the state the
 * other methods share: the start, stop and simulated times and the emitted count. emissionEnd()
 * combines duration, looping and stopping, and both isPlaying() and simulate() build on it, so
 * they agree on when the effect is over.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Nothing is simulated while an effect is off screen; on its return at most one lifetime is caught up,
// which is all that can still be visible.
constexpr float kStep = 1.0f / 60.0f;

}  // namespace

double ParticleEffect::now() const { return engine().time().time(); }

void ParticleEffect::start() {
  if (playOnStart) play();
}

void ParticleEffect::play() {
  playing_ = true;
  started_ = simulated_ = now();
  stopped_ = -1.0;
  emitted_ = 0;
  particles_.clear();
  rng_.seed(seed);
}

void ParticleEffect::stop() {
  // A stop after the natural end must not lengthen the emission: with a duration of 1, stopping
  // 1.5 seconds in still records the end at 1.
  if (playing_ && stopped_ < 0.0) stopped_ = std::min(now(), emissionEnd());
}

double ParticleEffect::emissionEnd() const {
  double end = loop ? 1e300 : started_ + duration;
  if (stopped_ >= 0.0) end = std::min(end, stopped_);
  return end;
}

bool ParticleEffect::isPlaying() const { return playing_ && now() < emissionEnd() + lifetime; }

void ParticleEffect::emit(const glm::vec3& origin, const glm::mat3& basis) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // A direction inside the cone around the up axis, evenly over the cap of the cone.
  const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  // Drawing the height evenly, not the angle, is what makes the cap evenly covered; a spread of 30
  // gives heights from about 0.866 to 1.
  const float cz = 1.0f - unit(rng_) * (1.0f - cosMax);
  const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
  const float a = unit(rng_) * glm::two_pi<float>();
  const glm::vec3 local(sz * std::cos(a), cz, sz * std::sin(a));
  particles_.push_back({origin, basis * local * speed * (0.75f + 0.5f * unit(rng_)), 0.0f, lifetime});
}

void ParticleEffect::simulate(double t) {
  if (!playing_) return;
  const Transform& tr = object().transform();
  const glm::vec3 origin = tr.position();
  const glm::mat3 basis = glm::mat3_cast(tr.rotation());
  if (t - lifetime > simulated_) {
    simulated_ = t - lifetime;
    particles_.clear();
    const double skipped = std::min(simulated_, emissionEnd()) - started_;
    // Skipped particles count as emitted, so they are not all made at once now: a looping effect
    // started at 0 with rate 30 and no burst, moved on to 9, has a count of 270.
    emitted_ = std::max(emitted_, burst + static_cast<long>(std::max(0.0, skipped) * rate));
  }
  while (simulated_ < t) {
    const float dt = static_cast<float>(std::min<double>(kStep, t - simulated_));
    simulated_ += dt;
    for (Particle& p : particles_) {
      p.velocity += gravity * dt;
      p.position += p.velocity * dt;
      p.age += dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    const double until = std::min(simulated_, emissionEnd()) - started_;
    // Counting from the whole elapsed time carries fractions over: at rate 30 a step of 1/60 adds
    // half a particle. One that emit() refuses because the list is full still counts and is not
    // made up later.
    const long due = burst + static_cast<long>(std::max(0.0, until) * rate);
    for (; emitted_ < due; ++emitted_) emit(origin, basis);
  }
  if (t >= emissionEnd() + lifetime) {
    playing_ = false;
    particles_.clear();
  }
}

}  // namespace engine
