/*
 * Builds an engine around a backend and runs its frames; the backend moves into the session last,
 * since its screen size and sound go into the config first.
 */
#include "engine/app/Session.h"

namespace engine {

Session Session::start(std::unique_ptr<Backend> backend, EngineConfig config) {
  Session s;
  if (!backend) return s;
  config.screenSize = backend->screenSize();
  if (!config.audio) config.audio = backend->createAudio();
  s.engine = std::make_unique<Engine>(std::move(config));
  s.backend = std::move(backend);
  return s;
}

bool Session::frame(float seconds) {
  if (!backend->pumpEvents(*engine)) return false;
  engine->step(seconds);
  backend->present(*engine);
  return true;
}

}  // namespace engine
