#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/gl/GlApi.h"

namespace engine::gl {

// A texture (with a depth texture when asked for) and the framebuffer that draws into it.
struct Image {
  GLuint color = 0, depth = 0, fbo = 0;
  int width = 0, height = 0;
};

Image makeImage(const Api& gl, int width, int height, bool withDepth, bool smooth);
void freeImage(const Api& gl, Image& image);

// Where a frame ends up: the window's framebuffer (0), or an image for a screenshot; both with a depth
// buffer for the see-through objects drawn there.
struct Output {
  GLuint fbo = 0;
  glm::ivec2 size{1};
};

// Where the cameras draw the 3D picture, at its own resolution: the colour, the scene's view-space
// normals and depth (for passes that ask for them).
class SceneImages {
 public:
  explicit SceneImages(const Api& gl) : gl_(gl) {}
  ~SceneImages() { release(); }
  SceneImages(const SceneImages&) = delete;
  SceneImages& operator=(const SceneImages&) = delete;

  // Makes the images anew when the size changed.
  void resize(glm::ivec2 size);
  glm::ivec2 size() const { return {colorOnly_.width, colorOnly_.height}; }

  GLuint color() const { return colorOnly_.color; }
  // Makes `image`'s colour texture (of the same size) the frame's colour and the frame's old colour
  // texture `image`'s: a copy without moving a pixel.
  void swapColor(Image& image);
  GLuint normals() const { return normals_; }
  GLuint depth() const { return depth_; }
  // Colour, normals and depth: where the scene's objects are drawn.
  GLuint sceneFbo() const { return sceneFbo_; }
  // Colour alone: for full-screen draws that read the depth or the normals.
  GLuint colorFbo() const { return colorOnly_.fbo; }

 private:
  void release();
  const Api& gl_;
  Image colorOnly_;
  GLuint normals_ = 0, depth_ = 0, sceneFbo_ = 0;
};

// Temporary images of the passes, by name; their textures are made when first drawn into or read (an
// image asked for and never used costs nothing), kept for reuse across frames and freed after a while
// without use.
class TemporaryImages {
 public:
  struct Entry {
    int nameId = -1;  // -1: free
    ImageDesc desc;
    FilterMode filter = FilterMode::Point;
    Image image;
    int idleFrames = 0;
  };

  explicit TemporaryImages(const Api& gl) : gl_(gl) {}
  ~TemporaryImages();
  TemporaryImages(const TemporaryImages&) = delete;
  TemporaryImages& operator=(const TemporaryImages&) = delete;

  void acquire(int nameId, const ImageDesc& desc, FilterMode filter);
  void release(int nameId);
  // The image held under `nameId`, made now if it was not yet; null when none is held.
  Image* find(int nameId);
  // Once a frame: frees images unused for a second's worth of frames.
  void endFrame();

 private:
  const Api& gl_;
  std::vector<Entry> entries_;
};

}  // namespace engine::gl
