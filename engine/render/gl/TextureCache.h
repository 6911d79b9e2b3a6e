#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {
class Picture;
}

namespace engine::gl {

// Uploads an RGBA image whose first row is the top one, so that texture coordinate (0, 0) is its
// lower-left corner like everywhere else in the engine.
GLuint uploadTexture(const Api& gl, int width, int height, const uint8_t* rgba, int pitchBytes, bool smooth);

// The textures of pictures, uploaded the first time they are drawn, and a white one for "no picture".
class TextureCache {
 public:
  explicit TextureCache(const Api& gl);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  GLuint white() const { return white_; }
  // The picture's texture; white for null or a picture that cannot be decoded.
  GLuint get(const Picture* picture);
  // Pictures belong to an engine: when another engine is drawn, its pictures are other objects.
  void clear();

 private:
  const Api& gl_;
  GLuint white_ = 0;
  std::unordered_map<const Picture*, GLuint> textures_;
};

}  // namespace engine::gl
