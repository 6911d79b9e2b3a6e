/*
 * Turns RGBA pixels into GL textures and keeps one per picture address, so a picture is flipped
 * and uploaded once until clear() forgets it. The cache owns these textures, so the GL context
 * must be current from construction to destruction.
 */
#include "engine/render/gl/TextureCache.h"

#include <vector>

#include "engine/io/Picture.h"

namespace engine::gl {

GLuint uploadTexture(const Api& gl, int width, int height, const uint8_t* rgba, int pitchBytes, bool smooth) {
  std::vector<uint8_t> flipped(static_cast<size_t>(width) * height * 4);
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // GL takes the first row as the bottom one: with height 3, y = 0 reads source row 2. Padding
    // beyond width * 4 is dropped.
    const uint8_t* src = rgba + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(pitchBytes);
    std::copy(src, src + row, flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  GLuint t = 0;
  gl.GenTextures(1, &t);
  gl.BindTexture(GL_TEXTURE_2D, t);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // Only level 0 exists; the default mipmapping filter would leave the texture incomplete.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

TextureCache::TextureCache(const Api& gl) : gl_(gl) {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = uploadTexture(gl_, 1, 1, white, 4, false);
}

TextureCache::~TextureCache() {
  clear();
  gl_.DeleteTextures(1, &white_);
}

GLuint TextureCache::get(const Picture* picture) {
  if (!picture) return white_;
  if (auto it = textures_.find(picture); it != textures_.end()) return it->second;
  const auto& px = picture->pixels();
  GLuint t = white_;
  if (!px.empty() && picture->width() > 0 && picture->height() > 0)
    t = uploadTexture(gl_, picture->width(), picture->height(), px.data(), picture->width() * 4, true);
  // White is stored too, so a picture without pixels is not examined again.
  textures_.emplace(picture, t);
  return t;
}

void TextureCache::clear() {
  // Several entries may hold white_, which must survive for later get() calls.
  for (auto& [picture, t] : textures_)
    if (t != white_) gl_.DeleteTextures(1, &t);
  textures_.clear();
}

}  // namespace engine::gl
