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

// Where a frame is drawn before it is shown: the cameras' colours, the scene's view-space normals and
// depth (for passes that ask for them), and the user interface on top. It outlives the frame, so a
// screenshot reads exactly what was last shown.
class FrameTarget {
 public:
  explicit FrameTarget(const Api& gl) : gl_(gl) {}
  ~FrameTarget() { release(); }
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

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
  // Colour alone: for full-screen draws that read the depth or the normals, and the user interface.
  GLuint colorFbo() const { return colorOnly_.fbo; }

 private:
  void release();
  const Api& gl_;
  Image colorOnly_;
  GLuint normals_ = 0, depth_ = 0, sceneFbo_ = 0;
};

// Temporary images of the passes, by name; their textures are kept for reuse across frames and freed
// after a while without use.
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

  const Image& acquire(int nameId, const ImageDesc& desc, FilterMode filter);
  void release(int nameId);
  const Image* find(int nameId) const;
  Image* find(int nameId);
  // Once a frame: frees images unused for a second's worth of frames.
  void endFrame();

 private:
  const Api& gl_;
  std::vector<Entry> entries_;
};

}  // namespace engine::gl
