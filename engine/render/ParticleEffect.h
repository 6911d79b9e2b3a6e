#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Material;

// A small emitter of camera-facing particles (sparkles, smoke puffs, confetti). Whether it plays follows
// game time alone, so headless runs see the same isPlaying as a window; the particles themselves are
// only simulated by the renderer that draws them.
class ParticleEffect : public ComponentT<ParticleEffect> {
 public:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
  };

  float duration = 1.0f;  // seconds of emission per play
  bool loop = false;      // emits until stopped
  bool playOnStart = false;
  float rate = 30.0f;     // particles a second
  int burst = 0;          // particles at the moment of play
  float lifetime = 1.0f;  // seconds a particle lives
  float speed = 2.0f;     // units a second, along the object's up axis
  float spread = 30.0f;   // degrees around that axis
  glm::vec3 gravity{0.0f, -3.0f, 0.0f};
  float startSize = 0.25f, endSize = 0.0f;
  glm::vec4 startColor{1.0f}, endColor{1.0f, 1.0f, 1.0f, 0.0f};
  int maxParticles = 256;
  unsigned seed = 1;
  // Null: the renderer's plain particle look.
  std::shared_ptr<Material> material;

  void play();
  // Ends the emission; the particles in flight live out their lives.
  void stop();
  // Emitting, or particles still in flight.
  bool isPlaying() const;

  // Moves the particles on to game time `now`: called by the renderer for effects it draws.
  void simulate(double now);
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void start() override;

 private:
  double now() const;
  double emissionEnd() const;
  void emit(const glm::vec3& origin, const glm::mat3& basis);

  bool playing_ = false;
  double started_ = 0.0, stopped_ = -1.0, simulated_ = 0.0;
  long emitted_ = 0;
  std::vector<Particle> particles_;
  std::minstd_rand rng_;
};

}  // namespace engine
