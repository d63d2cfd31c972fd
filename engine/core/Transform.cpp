/*
 * Converts between local and world poses along the parent chain and caches the world matrix and
 * its inverse. Setters store a local value and then call moved(), which drops the caches of the
 * subtree and queues the watches; world setters first convert into the parent's space. Reading
 * worldMatrix fills the caches again from the parents down.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TransformWatch.h"

namespace eng {

const Transform* Transform::parentTransform() const {
  auto* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::quat eulerDegrees(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::quat lookRotation(const glm::vec3& dir, const glm::vec3& up) {
  float len = glm::length(dir);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = dir / len;
  glm::vec3 u = up;
  // With dir nearly parallel to up the cross product below would vanish. For dir (0,1,0) and the
  // default up, u becomes (0,0,1), giving r = (-1,0,0) and a valid basis.
  if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = glm::vec3(0, 0, 1);
  glm::vec3 r = glm::normalize(glm::cross(u, f));
  u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

void Transform::tellWatchers() {
  for (TransformWatch* w : watchers_) w->moved();
}

// The check on each child ends the walk at subtrees that are already forgotten.
void Transform::forgetWorld() {
  worldKnown_ = false;
  inverseKnown_ = false;
  for (const auto& child : owner_.children())
    if (child->transform().worldKnown_) child->transform().forgetWorld();
}

// Fills the gap with the last entry, so the order of watchers_ is not kept.
void Transform::unwatch(TransformWatch* w) {
  if (const auto it = std::find(watchers_.begin(), watchers_.end(), w); it != watchers_.end()) {
    *it = watchers_.back();
    watchers_.pop_back();
  }
}

void Transform::setLocalEuler(const glm::vec3& degrees) {
  localRot_ = eulerDegrees(degrees);
  moved();
}

glm::vec3 Transform::position() const {
  auto* p = parentTransform();
  return p ? glm::vec3(p->worldMatrix() * glm::vec4(localPos_, 1.0f)) : localPos_;
}

// Composes quaternions rather than reading the world matrix, so scale does not enter the result.
glm::quat Transform::rotation() const {
  auto* p = parentTransform();
  return p ? glm::normalize(p->rotation() * localRot_) : localRot_;
}

void Transform::setPosition(const glm::vec3& pos) {
  auto* p = parentTransform();
  localPos_ = p ? glm::vec3(p->worldInverse() * glm::vec4(pos, 1.0f)) : pos;
  moved();
}

void Transform::setRotation(const glm::quat& q) {
  auto* p = parentTransform();
  localRot_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
  moved();
}

glm::vec3 Transform::eulerAngles() const {
  // Inverse of eulerDegrees (Y * X * Z).
  glm::mat3 m = glm::mat3_cast(rotation());
  // m[2][1] is the y part of the forward axis, which is -sin(x): a pitch of 30 degrees gives -0.5,
  // and asin(0.5) gives 30 back. The clamp keeps rounding error from turning asin into NaN.
  float x = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Within about a degree of straight up or down, yaw and roll turn about the same axis and
    // cannot be told apart, so the whole turn goes into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i)
    if (d[i] < 0) d[i] += 360.0f;
  return d;
}

void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerDegrees(degrees)); }

glm::mat4 Transform::localMatrix() const {
  return glm::translate(glm::mat4(1.0f), localPos_) * glm::mat4_cast(localRot_) *
         glm::scale(glm::mat4(1.0f), localScale_);
}

glm::mat4 Transform::worldMatrix() const {
  if (!worldKnown_) {
    auto* p = parentTransform();
    world_ = p ? p->worldMatrix() * localMatrix() : localMatrix();
    worldKnown_ = true;
  }
  return world_;
}

// Multiplies the scales component by component and ignores rotations between levels, so under a
// rotated, unevenly scaled parent it is an approximation.
glm::vec3 Transform::lossyScale() const {
  auto* p = parentTransform();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldInverse() * glm::vec4(world, 1.0f));
}

const glm::mat4& Transform::worldInverse() const {
  if (!inverseKnown_) {
    // Going through worldMatrix() also sets worldKnown_. moved() forgets only when that flag is
    // set, so an inverse cached without it would go stale.
    worldInverse_ = glm::inverse(worldMatrix());
    inverseKnown_ = true;
  }
  return worldInverse_;
}

// The axis is in world space, since the turn is applied on the left of the current rotation. It
// must not have zero length.
void Transform::rotateAround(const glm::vec3& axis, float degrees) {
  setRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * rotation());
}

}  // namespace eng
