#pragma once
// Position, orientation and scale of a scene object relative to its parent.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {

class GameObject;
class TransformWatch;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 localPosition() const { return localPos_; }
  glm::quat localRotation() const { return localRot_; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p) {
    localPos_ = p;
    moved();
  }
  void setLocalRotation(const glm::quat& q) {
    localRot_ = glm::normalize(q);
    moved();
  }
  void setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    moved();
  }
  void setLocalEuler(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  void setPosition(const glm::vec3& p);
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;  // degrees, as editors show them
  void setEulerAngles(const glm::vec3& degrees);

  glm::mat4 localMatrix() const;
  glm::mat4 worldMatrix() const;
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
  void rotateAround(const glm::vec3& axis, float degrees);  // about the object's own position

  GameObject& gameObject() const { return owner_; }

  // The watches whose chain runs through this transform hear of every change to its local
  // pose and of a new parent (GameObject calls moved() then), and the world matrices kept
  // below it are worked out again when next asked for.
  void moved() {
    if (worldKnown_) forgetWorld();
    if (!watchers_.empty()) tellWatchers();
  }

 private:
  friend class TransformWatch;
  const Transform* parentTransform() const;
  void tellWatchers();
  void watch(TransformWatch* w) { watchers_.push_back(w); }
  void unwatch(TransformWatch* w);
  void forgetWorld();
  const glm::mat4& worldInverse() const;

  GameObject& owner_;
  glm::vec3 localPos_{0.0f};
  glm::quat localRot_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::vector<TransformWatch*> watchers_;  // non-owning: a watch leaves before it goes
  // The world matrix as last worked out. A known one has a known parent's above it, so a
  // move forgets its subtree only down to where it is already forgotten.
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};  // known only while the world matrix is
  mutable bool worldKnown_ = false;
  mutable bool inverseKnown_ = false;
};

// A rotation whose forward (+Z) looks along dir, with up as close to `up` as it can be.
glm::quat lookRotation(const glm::vec3& dir, const glm::vec3& up = {0, 1, 0});
glm::quat eulerDegrees(const glm::vec3& degrees);  // applied Z, then X, then Y

}  // namespace eng
