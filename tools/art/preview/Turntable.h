#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
class Camera;
class Scene;
}  // namespace engine

namespace artpreview {

// One thing on show: a root object that turns, and the sphere that the camera frames; or, with a
// fixed view, a root seen from one camera pose as the game would show it.
struct Exhibit {
  std::string name;
  engine::Object* root = nullptr;
  glm::vec3 centre{0.0f};
  float radius = 1.0f;
  bool fixedView = false;
  glm::vec3 eye{0.0f}, eyeEuler{0.0f};
};

// The preview scene: every model of the game's art library on its own turntable under the sun, drawn
// with the outline pass, one exhibit shown at a time.
class Turntable {
 public:
  // Registers the scene as "Turntable" and loads it.
  void load(engine::Engine& engine);

  const std::vector<Exhibit>& exhibits() const { return exhibits_; }
  // Shows exhibit i alone, turned by `degrees` with the camera `pitch` degrees above it (or from its
  // fixed view).
  void show(size_t i, float degrees, float pitch = 22.0f);

 private:
  void build(engine::Engine& engine, engine::Scene& scene);
  std::vector<Exhibit> exhibits_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace artpreview
