#pragma once
// What a behaviour is told about a collision with a solid collider: the other side.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // from the other side towards this one
};

// Held weakly, so a handler may keep a copy without keeping the other side alive.
struct Collision {
  Ref<Collider> otherCollider;
  Ref<Rigidbody> otherRigidbody;          // unset when the other side is static
  Ref<GameObject> otherObject;            // the other rigid body's object, else the collider's
  glm::vec3 otherRelativeVelocity{0.0f};  // the other side's velocity minus ours, at impact
  std::vector<ContactPoint> contactPoints;

  // These throw MissingReferenceError when the other side is gone (a kept copy).
  Collider& collider() const;
  Rigidbody* rigidbody() const;
  GameObject& gameObject() const;
  Transform& transform() const;
  glm::vec3 relativeVelocity() const { return otherRelativeVelocity; }
  int contactCount() const { return static_cast<int>(contactPoints.size()); }
  const ContactPoint& contact(int index) const;  // checked: out of range gives the first
};

}  // namespace eng
