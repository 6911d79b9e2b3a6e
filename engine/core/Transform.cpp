/*
 * Turns stored local values into world values and back. Reads combine parent * local up the
 * ancestor chain, and the world setters undo the parent with its inverse before storing. Nothing
 * is cached, so each world read walks the ancestors again.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Brings an angle into [0, 360): fmod keeps the sign, so -90 becomes 270, and 725 becomes 5.
float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // Round-off can leave a value a hair below 360 (or -0); both read as 0 like a fresh rotation.
  if (d >= 359.9999f || d == 0.0f) d = 0.0f;
  return d;
}

}  // namespace

glm::quat Transform::fromEuler(const glm::vec3& deg) {
  const glm::vec3 r = glm::radians(deg);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
  // R = Ry(y) * Rx(x) * Rz(z); m[c][r] is row r, column c.
  const glm::mat3 m = glm::mat3_cast(q);
  // Round-off can push the sine slightly past 1, for which asin would give NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999995f) {
    // Both arguments carry the factor cos(x), which is positive here and cancels. Pitch thus reads
    // back within 90 degrees of level: (100, 0, 0) comes back as (80, 180, 180), the same
    // rotation.
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Straight up or down: only the difference of yaw and roll is defined; keep the roll at 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localPosition() const {
  if (auto* rt = owner_->rectTransform()) return rt->localPivotPosition();
  return localPosition_;
}

void Transform::setLocalPosition(const glm::vec3& p) {
  if (auto* rt = owner_->rectTransform()) {
    rt->setLocalPivotPosition(p);
    return;
  }
  localPosition_ = p;
}

glm::vec3 Transform::localEulerAngles() const { return toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { localRotation_ = fromEuler(d); }

// Compared exactly: a value off by round-off merely costs the matrix work. Interface objects never
// count, as their position lives in the rectangle.
bool Transform::isIdentity() const {
  return !owner_->rectTransform() && localPosition_ == glm::vec3(0.0f) && localScale_ == glm::vec3(1.0f) &&
         localRotation_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::mat4 Transform::localMatrix() const {
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  glm::mat4 m(1.0f);
  // Scaling the rotation's columns applies scale first, then rotation, then the offset in the last
  // column.
  m[0] = glm::vec4(r[0] * localScale_.x, 0.0f);
  m[1] = glm::vec4(r[1] * localScale_.y, 0.0f);
  m[2] = glm::vec4(r[2] * localScale_.z, 0.0f);
  m[3] = glm::vec4(localPosition(), 1.0f);
  return m;
}

bool Transform::parentMatrix(glm::mat4& out) const {
  for (const Object* p = owner_->parent(); p; p = p->parent()) {
    if (p->transform().isIdentity()) continue;
    // The nearest ancestor that is not an identity is enough, because its own matrix already
    // includes everything above it.
    out = p->transform().localToWorld();
    return true;
  }
  return false;
}

glm::mat4 Transform::localToWorld() const {
  glm::mat4 parent;
  if (parentMatrix(parent)) return parent * localMatrix();
  return localMatrix();
}

glm::vec3 Transform::position() const {
  glm::mat4 parent;
  if (parentMatrix(parent)) return glm::vec3(parent * glm::vec4(localPosition(), 1.0f));
  return localPosition();
}

void Transform::setPosition(const glm::vec3& world) {
  glm::mat4 parent;
  if (parentMatrix(parent)) {
    // Needs an invertible parent matrix, so no ancestor may have a scale of 0 on an axis.
    setLocalPosition(glm::vec3(glm::inverse(parent) * glm::vec4(world, 1.0f)));
  } else {
    setLocalPosition(world);
  }
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  for (const Object* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation_ * q;
  return q;
}

void Transform::setRotation(const glm::quat& q) {
  if (Object* p = owner_->parent()) {
    // World is parent * local, so local is inverse(parent) * world: under a parent with yaw 30, a
    // world yaw of 90 is stored as 60.
    setLocalRotation(glm::inverse(p->transform().rotation()) * q);
  } else {
    setLocalRotation(q);
  }
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(fromEuler(d)); }

// Multiplies scales per axis and ignores rotations, so it is not exact when a turned child sits
// under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
  if (Object* p = owner_->parent()) return p->transform().lossyScale() * localScale_;
  return localScale_;
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const float len2 = glm::dot(axis, axis);
  // An axis already of unit length skips the square root. The axis must not be zero.
  const glm::vec3 unit = std::fabs(len2 - 1.0f) < 1e-6f ? axis : axis / std::sqrt(len2);
  const glm::quat q = glm::angleAxis(glm::radians(degrees), unit);
  glm::mat4 parent;
  if (!owner_->rectTransform() && !parentMatrix(parent)) {
    // World and local space agree (the scenery riding on the world, for one): turn the local values.
    localPosition_ = point + q * (localPosition_ - point);
    // Written past setLocalRotation, so it normalises here; otherwise repeated turns would drift
    // from unit length.
    localRotation_ = glm::normalize(q * localRotation_);
    return;
  }
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::rotate(const glm::vec3& axis, float degrees, bool local) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (local) {
    // A turn multiplied on the right acts about the object's own axes, one on the left about the
    // world's.
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::translate(const glm::vec3& delta, bool local) {
  // A local delta is turned but not scaled: at yaw 90, (0, 0, 1) moves one unit along world +X.
  setPosition(position() + (local ? rotation() * delta : delta));
}

}  // namespace engine
