#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

// Position, rotation and scale of a scene object relative to its parent, with the world-space views.
// Euler angles are in degrees, applied as Z, then X, then Y (yaw outermost), and read back in [0, 360).
// For a user-interface object the local position belongs to its RectTransform (anchors and anchored
// position); reading and writing it here goes through that rectangle.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  glm::vec3 localPosition() const;
  void setLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) { localScale_ = s; }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  // Turns the object about the axis through `point` by `degrees` (world space), moving and rotating it.
  void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Turns the object about its own axis (local space when `local`, else world).
  void rotate(const glm::vec3& axis, float degrees, bool local = true);
  void translate(const glm::vec3& delta, bool local = false);

  // No offset, turn or scale of its own: such a parent passes its children's values through unchanged.
  bool isIdentity() const;

  static glm::quat fromEuler(const glm::vec3& degrees);
  static glm::vec3 toEuler(const glm::quat& q);

 private:
  // The parent's local-to-world matrix, or nothing when every ancestor is an identity (most scenery and
  // interface containers), which spares the matrix work on the hot paths.
  bool parentMatrix(glm::mat4& out) const;
  friend class Object;
  friend class Engine;  // copies of template objects take the raw local values
  Object* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace engine
