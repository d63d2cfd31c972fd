#pragma once
// A rigid body on a scene object: the object and its colliders (its own and its children's,
// down to the next rigid body) move as one Bullet body. Settings live here, so they hold
// while the object is inactive and apply when its body is made.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TransformWatch.h"
#include "engine/physics/Ids.h"

class btRigidBody;

namespace eng {

namespace physics {
class World;
struct Pose;
}  // namespace physics
class PhysicsWorld;

// Freeze flags as the game's data stores them: bit 0 unused, then position X, Y, Z and
// rotation X, Y, Z (the world takes them shifted down by one).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  float mass() const { return mass_; }
  void setMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  // Switching keeps the body where it is this moment; a dynamic body starts again from rest.
  void setIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  // A vehicle chassis turns sleeping off so it always answers its controls.
  bool sleepingAllowed() const { return sleepingAllowed_; }
  void setSleepingAllowed(bool allowed);

  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 v);
  glm::vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(glm::vec3 w);
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // Kinematic bodies: reach the pose by the end of the next physics step, pushing on the way.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);
  bool isSleeping() const;
  void WakeUp();

  glm::vec3 position() const;  // the body's pose as of the last step
  glm::quat rotation() const;

  // For layers that build on Bullet (the raycast vehicle): null until the object is first
  // active, then the same body, inactive spells included, until the component is destroyed.
  btRigidBody* bulletBody() const;
  physics::BodyId bodyId() const { return body_; }
  PhysicsWorld* physicsWorld() const;  // the world holding the body, if made

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void reflect(Reflector& r) override;

 private:
  friend class PhysicsWorld;
  physics::World* world() const;
  void moveBodyTo(physics::World& w, const physics::Pose& target);

  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool sleepingAllowed_ = true;

  // Binding to the scene's physics world.
  physics::BodyId body_;
  std::uint64_t worldSerial_ = 0;
  TransformWatch watch_;
  bool movedByPhysics_ = false;  // MovePosition or MoveRotation since the last step
};

}  // namespace eng
