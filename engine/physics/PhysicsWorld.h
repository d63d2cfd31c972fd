#pragma once
// The physics of one scene: a scene system that owns the Bullet world, keeps it in step
// with the scene's objects and hands its events to their behaviours.
//
// Each fixed step, after every behaviour's FixedUpdate:
//   1. objects moved by game code since the last step are moved in the world: rigid bodies
//      (a teleport), static colliders, and colliders shifted inside their body. Only what
//      moved is looked at: each bound component's transform watch queues itself when a
//      transform on its chain changes, so a level of static boxes costs nothing per step;
//   2. the world steps once;
//   3. dynamic bodies (and kinematic ones moved with MovePosition) write their pose back to
//      their objects;
//   4. events go out in the world's order (trigger exits, enters, stays, then collisions).
//      A trigger event goes first to the carrier (the object with the rigid body, then the
//      overlapping collider's own object if that differs), then to the volume's object (and
//      the rigid body's object the volume rides on, if that differs). Each hears about the
//      other side's collider. A collision goes to the object of each side's rigid body, or
//      of the static collider, the side with a rigid body first. An event whose side was
//      deactivated or destroyed by an earlier handler in the same step is dropped.
//      Behaviours hear events even while disabled (enabled only gates the frame hooks), and
//      objects never while inactive.
//
// Components bind themselves when they are enabled and unbind when disabled or destroyed;
// unbinding drops their overlaps and contacts without any exit. A rigid body only leaves the
// simulation while inactive and keeps its Bullet body (and the actions on it, such as a
// raycast vehicle) until it is destroyed.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TransformWatch.h"
#include "engine/physics/Collision.h"
#include "engine/physics/World.h"

namespace eng {

class Collider;
class Component;
class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  std::shared_ptr<Collider> collider;
  std::shared_ptr<Rigidbody> rigidbody;  // null for a static collider
};

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  static PhysicsWorld& of(Scene& scene) { return scene.system<PhysicsWorld>(); }
  // The world of the scene the component is in, made on first need when create is set.
  // Null for a destroyed component or one outside any scene.
  static PhysicsWorld* forComponent(const Component& c, bool create);

  physics::World& world() { return world_; }
  Scene& scene() { return scene_; }
  std::uint64_t serial() const { return serial_; }
  long long stepCount() const { return steps_; }

  void fixedStep(double dt) override;

  // Nearest solid collider along the ray within maxDistance; trigger volumes are not hit.
  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
               const Rigidbody* ignore = nullptr);

  std::shared_ptr<Collider> colliderFor(physics::ShapeId shape) const;
  std::shared_ptr<Rigidbody> rigidbodyFor(physics::BodyId body) const;

  // Called by the components.
  void attach(Rigidbody& rb);
  void suspend(Rigidbody& rb);  // inactive: out of the simulation, body kept
  void detach(Rigidbody& rb);   // destroyed
  void attach(Collider& c);
  void detach(Collider& c);
  void rebuild(Collider& c);
  bool isBound(const Rigidbody& rb) const;
  bool isBound(const Collider& c) const;

 private:
  // Components unbind before they or their objects go, so while bound the raw pointers are
  // good; the weak handle is the safety net. They save a lock per component per step.
  template <class T>
  struct Entry {
    T* raw;
    std::weak_ptr<T> weak;
    GameObject* object;  // the component's object
    GameObject* stop;    // colliders riding a body: the body's object
  };

  std::shared_ptr<Rigidbody> ownerFor(Collider& c) const;
  void bind(Collider& c);
  void unbind(Collider& c);
  physics::Pose shapeWorldPose(const Collider& c) const;
  void syncBeforeStep();
  void syncAfterStep();
  void deliverTriggers();
  void deliverCollisions();

  Scene& scene_;
  physics::World world_;
  std::uint64_t serial_;
  long long steps_ = 0;
  std::vector<Entry<Rigidbody>> rigidbodies_;
  std::vector<Entry<Collider>> colliders_;
  std::unordered_map<physics::BodyId, std::weak_ptr<Rigidbody>> rigidbodyOf_;
  std::unordered_map<physics::ShapeId, std::weak_ptr<Collider>> colliderOf_;
  // What game code moved since the last step; nothing else is looked at.
  MoveQueue bodiesMoved_;
  MoveQueue collidersMoved_;
  std::vector<std::shared_ptr<Collider>> rescaled_;  // kept to reuse its storage
  Collision spareCollisions_[2];                     // the same, for collision events
};

}  // namespace eng
