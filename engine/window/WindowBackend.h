#pragma once
#include <memory>

#include "engine/app/Backend.h"
#include "engine/window/WindowOptions.h"

namespace engine {

// The desktop window: SDL2 with an OpenGL context, OpenAL sound, mouse, touch and keyboard. Null, with
// the reason in the log, when no window can be made (no display, no OpenGL 3.3 or ES 3.0).
std::unique_ptr<Backend> createWindowBackend(const WindowOptions& options);

}  // namespace engine
