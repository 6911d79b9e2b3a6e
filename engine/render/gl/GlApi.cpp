/*
 * Fills the function table by asking getProc for each listed name, and stops at the first null, so
 * later pointers keep the value they had.
 */
#include "engine/render/gl/GlApi.h"

namespace engine::gl {

bool Api::load(void* (*getProc)(const char*), bool isEs, std::string& error) {
  es = isEs;
#define ATLAS_GL_LOAD(name, type)                         \
  name = reinterpret_cast<type>(getProc("gl" #name));     \
  if (!name) {                                            \
    error = "the OpenGL function gl" #name " is missing"; \
    return false;                                         \
  }
  ATLAS_GL_FUNCTIONS(ATLAS_GL_LOAD)
#undef ATLAS_GL_LOAD
  return true;
}

}  // namespace engine::gl
