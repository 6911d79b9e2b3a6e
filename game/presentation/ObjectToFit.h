#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace atlas {

// One thing a SceneRatioFitter fits to the screen's shape: a camera's field of view, or an object's
// position or rotation, each given at the fitter's two reference ratios.
struct ObjectToFit {
  enum class Type : int { FoV = 0, Position = 1, Rotation = 2 };

  glm::vec2 values{0.0f};          // FoV: the field of view at the first (x) and second (y) reference ratio
  std::vector<glm::vec3> vectors;  // Position, Rotation: element 0 at the first ratio, 1 at the second
  Type type = Type::FoV;
  engine::Camera* cam = nullptr;        // FoV: the camera to change
  engine::Object* transform = nullptr;  // Position, Rotation: the object to place
};

}  // namespace atlas
