/*
 * Creates and frees the OpenGL textures and framebuffers that a frame is drawn into. The scene's
 * set shares one colour texture between two framebuffers, with and without normals and depth, so
 * replacing that texture means attaching it again in both. Named temporaries go through a pool:
 * acquire only reserves an entry, find makes its image, release returns the entry, and endFrame
 * ages the free ones. Making or swapping images changes the framebuffer binding, so callers bind
 * their own target before drawing.
 */
#include "engine/render/gl/RenderTargets.h"

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

GLuint makeTexture(const Api& gl, GLint format, GLenum layout, GLenum type, int w, int h, GLint filter) {
  GLuint t = 0;
  gl.GenTextures(1, &t);
  gl.BindTexture(GL_TEXTURE_2D, t);
  // The null pointer allocates storage without filling it: the pixels are undefined until
  // something clears or draws them.
  gl.TexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, layout, type, nullptr);
  // Only level 0 exists, and OpenGL's default minifying filter expects mipmaps; without this line
  // the texture would be incomplete for sampling.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// Depth textures are read with NEAREST: OpenGL ES 3.0 cannot filter them.
GLuint makeDepth(const Api& gl, int w, int h) {
  return makeTexture(gl, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w, h, GL_NEAREST);
}

// Checks whatever framebuffer is bound at the moment, so it must follow the attachments directly.
// A failure is only logged and the caller carries on.
void checkComplete(const Api& gl, const char* what) {
  const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) Log::error("The {} framebuffer is incomplete (0x{:x})", what, status);
}

}  // namespace

Image makeImage(const Api& gl, int width, int height, bool withDepth, bool smooth) {
  Image img;
  // A size of 0 or less becomes 1, so 0 x 720 gives a 1 x 720 image; the stored size is the one
  // really allocated.
  img.width = std::max(width, 1);
  img.height = std::max(height, 1);
  img.color =
      makeTexture(gl, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, img.width, img.height, smooth ? GL_LINEAR : GL_NEAREST);
  if (withDepth) img.depth = makeDepth(gl, img.width, img.height);
  gl.GenFramebuffers(1, &img.fbo);
  gl.BindFramebuffer(GL_FRAMEBUFFER, img.fbo);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, img.color, 0);
  if (img.depth) gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, img.depth, 0);
  checkComplete(gl, "image");
  return img;
}

// Names that are 0 are skipped and the struct is reset afterwards, so an image never made, or
// freed before, may be passed again.
void freeImage(const Api& gl, Image& image) {
  if (image.fbo) gl.DeleteFramebuffers(1, &image.fbo);
  if (image.color) gl.DeleteTextures(1, &image.color);
  if (image.depth) gl.DeleteTextures(1, &image.depth);
  image = Image{};
}

void SceneImages::release() {
  freeImage(gl_, colorOnly_);
  if (sceneFbo_) gl_.DeleteFramebuffers(1, &sceneFbo_);
  if (normals_) gl_.DeleteTextures(1, &normals_);
  if (depth_) gl_.DeleteTextures(1, &depth_);
  sceneFbo_ = normals_ = depth_ = 0;
}

void SceneImages::resize(glm::ivec2 s) {
  s = glm::max(s, glm::ivec2(1));
  // Compared after clamping, because size() reports what makeImage allocated: a request for 0 x 0
  // finds the 1 x 1 images already there.
  if (s == size() && sceneFbo_) return;
  release();
  colorOnly_ = makeImage(gl_, s.x, s.y, false, true);
  normals_ = makeTexture(gl_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, s.x, s.y, GL_NEAREST);
  depth_ = makeDepth(gl_, s.x, s.y);
  gl_.GenFramebuffers(1, &sceneFbo_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  // The same texture that colorOnly_.fbo holds: what is drawn through either framebuffer shows in
  // the other.
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorOnly_.color, 0);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, normals_, 0);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  checkComplete(gl_, "scene");
}

void SceneImages::swapColor(Image& image) {
  // Only the texture names change hands, not the sizes. Framebuffers keep the texture attached to
  // them earlier, so all three must be attached anew, or they would go on drawing into the other's
  // picture.
  std::swap(colorOnly_.color, image.color);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorOnly_.color, 0);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, colorOnly_.fbo);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorOnly_.color, 0);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, image.fbo);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.color, 0);
}

TemporaryImages::~TemporaryImages() {
  for (Entry& e : entries_) freeImage(gl_, e.image);
}

void TemporaryImages::acquire(int nameId, const ImageDesc& desc, FilterMode filter) {
  release(nameId);  // asking again for a name replaces its image
  for (Entry& e : entries_)
    if (e.nameId < 0 && e.desc == desc && e.filter == filter) {
      // A reused image keeps the pixels of its last user; nothing clears it here.
      e.nameId = nameId;
      e.idleFrames = 0;
      return;
    }
  Entry e;
  e.nameId = nameId;
  e.desc = desc;
  e.filter = filter;
  entries_.push_back(e);
}

void TemporaryImages::release(int nameId) {
  for (Entry& e : entries_)
    if (e.nameId == nameId) e.nameId = -1;
}

// The pointer leads into the vector's storage: a later acquire that adds an entry, or an endFrame
// that erases one, may leave it dangling.
Image* TemporaryImages::find(int nameId) {
  for (Entry& e : entries_)
    if (e.nameId == nameId) {
      if (!e.image.fbo)
        e.image = makeImage(gl_, e.desc.width, e.desc.height, e.desc.depthBits > 0, e.filter == FilterMode::Bilinear);
      return &e.image;
    }
  return nullptr;
}

void TemporaryImages::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Only free entries age, and acquire sets the count back. An entry left free goes at the 61st
    // call, when its count reaches 61.
    if (it->nameId < 0 && ++it->idleFrames > 60) {
      freeImage(gl_, it->image);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
