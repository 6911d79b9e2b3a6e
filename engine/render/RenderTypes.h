#pragma once

namespace engine {

// The points in a camera's frame at which added passes run, in the order they come.
enum class RenderStage {
  BeforeRendering,
  BeforeOpaques,
  AfterOpaques,
  BeforeTransparents,
  AfterTransparents,
  AfterRendering,
};
const char* stageName(RenderStage stage);

enum class ImageFormat { RGBA8 };
enum class FilterMode { Point, Bilinear };

// What an image drawn into looks like: the camera's colour image, or a temporary image made from it.
struct ImageDesc {
  int width = 0;
  int height = 0;
  ImageFormat format = ImageFormat::RGBA8;
  int depthBits = 24;  // 0: no depth buffer
  int msaaSamples = 1;
  bool operator==(const ImageDesc&) const = default;
};

// An image that commands read or write: the camera's colour image, the camera's target, or a temporary
// image named by a shader property id.
//
// The camera's colour image is where its objects are drawn (with the scene's depth and normals beside
// it), at the 3D picture's resolution. The camera's target is where its picture ends up: the screen, at
// the screen's own size. Unless a pass draws the picture onto the target itself (which saves the device
// a full-screen copy), the colour image is copied onto it once the camera is drawn; once a pass has drawn
// onto the target, the camera's later objects (the see-through ones) are drawn onto the target too.
struct RenderTarget {
  enum class Kind { None, CameraColor, CameraTarget, Temporary };
  Kind kind = Kind::None;
  int nameId = -1;

  static RenderTarget cameraColor() { return {Kind::CameraColor, -1}; }
  static RenderTarget cameraTarget() { return {Kind::CameraTarget, -1}; }
  static RenderTarget temporary(int nameId) { return {Kind::Temporary, nameId}; }
  bool operator==(const RenderTarget&) const = default;
};

// What a pass needs from the scene beyond the colour image.
enum class PassInput { None = 0, Depth = 1, Normal = 2 };
inline PassInput operator|(PassInput a, PassInput b) {
  return static_cast<PassInput>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool has(PassInput set, PassInput bit) { return (static_cast<int>(set) & static_cast<int>(bit)) != 0; }

}  // namespace engine
