#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace engine {

struct WindowOptions {
  glm::ivec2 size{540, 960};  // portrait, half the reference resolution
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
  std::string title = "Atlas Race";
  // Asks for OpenGL ES 3.0 (the phones' API) instead of desktop OpenGL 3.3; ATLAS_GLES=1 does the same.
  bool gles = false;
};

}  // namespace engine
