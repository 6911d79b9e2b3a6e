/*
 * Wraps the caller's pixels in an SDL surface and has SDL_image encode them, turning a failure
 * into a message.
 */
#include "engine/window/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

bool writePng(const std::string& file, const std::vector<uint8_t>& rgba, glm::ivec2 size, std::string& error) {
  if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<size_t>(size.x) * size.y * 4) {
    error = "there is no frame to write";
    return false;
  }
  // The surface borrows the pixels without copying them, so `rgba` must stay unchanged until the
  // surface is freed; a row takes size.x * 4 bytes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.x, size.y, 32, size.x * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) error = std::string("cannot write ") + file + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
