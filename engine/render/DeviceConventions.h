#pragma once

namespace engine {

// How a graphics device differs from the engine's clip space (OpenGL's: depth from -1 to 1, images with
// their first row at the bottom). Projections handed to shaders are converted with these facts.
struct DeviceConventions {
  bool depthZeroToOne = false;
  bool textureOriginTop = false;  // images drawn into have their first row at the top
};

}  // namespace engine
