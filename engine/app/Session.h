#pragma once
#include <memory>

#include "engine/app/Backend.h"
#include "engine/core/Engine.h"

namespace engine {

// A backend and the engine that runs on it, made the one way every program makes them: the engine gets
// the backend's screen size and, unless the config brings its own, the backend's sound.
struct Session {
  std::unique_ptr<Backend> backend;
  std::unique_ptr<Engine> engine;

  // An empty session when `backend` is null (a window that could not be opened; the log says why).
  static Session start(std::unique_ptr<Backend> backend, EngineConfig config);
  explicit operator bool() const { return backend && engine; }
  // One frame: the backend's events, a step of `seconds`, the frame drawn and shown. False once the
  // window has been closed.
  bool frame(float seconds);
};

}  // namespace engine
