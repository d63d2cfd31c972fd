#pragma once
// The physics world: Bullet's rigid-body dynamics plus our own trigger volumes.
//
// Bodies and shapes are made from def structs and reached through checked ids; a stale id is
// harmless (queries return defaults, commands do nothing). Solid shapes of a body form one
// compound in Bullet, placed at their local offsets, so they move with the body. Trigger
// volumes are not Bullet bodies at all: they sit in a bounding-volume tree, and after
// each step every moving body (kinematic or dynamic) queries the tree with the bounds of its
// solid shapes; only when bounds meet does an exact convex test run. A few carriers move in a
// level while dozens of volumes wait, so this is far cheaper than one ghost object per volume.
//
// Events are buffered during step() and read afterwards, in this order:
//   1. trigger exits, 2. trigger enters, 3. trigger stays (one per overlapping pair per step,
//   including the step it entered), 4. collision enters.
// Within each group pairs are ordered by the creation order of the volume (or first body)
// and then of the carrier (or second body), so two runs of the same scene report the same
// sequence. Static bodies never carry: the ground does not enter the volumes it lies in.
//
// Disabling or destroying a body or a shape drops its overlaps and contacts silently (no exit);
// once enabled again, an overlap that still holds is a new one and enters on the next step.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/AabbTree.h"
#include "engine/physics/Defs.h"
#include "engine/physics/Events.h"
#include "engine/physics/Ids.h"

class btDiscreteDynamicsWorld;
class btRigidBody;
class btActionInterface;
class btTypedConstraint;

namespace eng::physics {

struct RayHit {
  BodyId body;
  ShapeId shape;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float fraction = 1.0f;  // along the ray, 0 at its start
};

class World {
 public:
  explicit World(const WorldDef& def = {});  // empty, with the def's gravity
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Bodies ------------------------------------------------------------------------------
  BodyId createBody(const BodyDef& def);  // in the step at once, with no shape yet
  // A body made with its shapes, which Bullet then takes in once, compound complete (adding
  // shapes one by one takes the body out and in again for each). The shapes' ids go to
  // shapeIds, in order, when given; it must hold shapes.size() ids.
  BodyId createBody(const BodyDef& def, std::span<const ShapeDef> shapes,
                    ShapeId* shapeIds = nullptr);
  void destroyBody(BodyId id);    // takes its shapes and its actions with it
  bool isValid(BodyId id) const;  // false for a destroyed body or a stale id

  BodyType bodyType(BodyId id) const;  // static, kinematic or dynamic
  // Kinematic and dynamic swap in place: the body keeps its current pose, velocities are zeroed.
  void setBodyType(BodyId id, BodyType type);
  bool isEnabled(BodyId id) const;           // a disabled body is out of the step, kept
  void setEnabled(BodyId id, bool enabled);  // drops its overlaps and contacts silently

  Pose pose(BodyId id) const;                 // of the body's origin, in world space
  void setPose(BodyId id, const Pose& pose);  // a teleport: no velocity results from it
  // Kinematic bodies only: reach the pose at the end of the next step, pushing what is in the way.
  void moveKinematic(BodyId id, const Pose& pose);

  glm::vec3 linearVelocity(BodyId id) const;       // m/s, world space
  void setLinearVelocity(BodyId id, glm::vec3 v);  // a non-zero one wakes the body
  glm::vec3 angularVelocity(BodyId id) const;      // rad/s, world space
  void setAngularVelocity(BodyId id, glm::vec3 w);
  void applyImpulse(BodyId id, glm::vec3 impulse, glm::vec3 worldPoint);  // dynamic only
  void applyForce(BodyId id, glm::vec3 force);  // at the centre, for the next step

  float mass(BodyId id) const;
  void setMass(BodyId id, float mass);        // positive; a bad value is logged and ignored
  std::uint8_t constraints(BodyId id) const;  // Constraint bits
  void setConstraints(BodyId id, std::uint8_t constraints);  // Constraint bits
  bool useGravity(BodyId id) const;
  void setUseGravity(BodyId id, bool use);
  void setDamping(BodyId id, float linear, float angular);  // shares of velocity lost per s
  void setAllowSleep(BodyId id, bool allow);                // false keeps it awake
  bool isSleeping(BodyId id) const;
  void wakeUp(BodyId id);
  std::uint64_t userData(BodyId id) const;       // from its def
  std::vector<ShapeId> shapes(BodyId id) const;  // in creation order

  // The Bullet body, for layers that build on Bullet directly (the raycast vehicle).
  // Null for a stale id. Do not add or remove it from the dynamics world yourself.
  btRigidBody* rigidBody(BodyId id);

  // --- Shapes ------------------------------------------------------------------------------
  ShapeId createShape(BodyId body, const ShapeDef& def);  // solid or trigger, on that body
  void destroyShape(ShapeId id);   // drops its overlaps and contacts silently
  bool isValid(ShapeId id) const;  // false for a destroyed shape or a stale id

  BodyId shapeBody(ShapeId id) const;
  bool isTrigger(ShapeId id) const;
  bool isEnabled(ShapeId id) const;
  void setEnabled(ShapeId id, bool enabled);         // a disabled shape neither collides nor senses
  ShapeDef shapeDef(ShapeId id) const;               // as made
  void setLocalPose(ShapeId id, const Pose& local);  // moves it within its body
  Pose worldPose(ShapeId id) const;
  Aabb bounds(ShapeId id) const;             // world space
  std::uint64_t userData(ShapeId id) const;  // from its def

  // --- Stepping and events -----------------------------------------------------------------
  void step(float dt);  // exactly one step of dt (no substeps); dt <= 0 does nothing
  // The events of the last step, in the order above.
  const std::vector<TriggerEvent>& triggerEvents() const { return triggerEvents_; }
  const std::vector<CollisionEvent>& collisionEvents() const { return collisionEvents_; }
  bool isOverlapping(ShapeId trigger, BodyId carrier) const;  // as of the last step
  bool isTouching(BodyId a, BodyId b) const;                  // as of the last step

  // --- Queries -----------------------------------------------------------------------------
  // Nearest solid shape along the segment; trigger volumes are not hit.
  std::optional<RayHit> rayCast(glm::vec3 from, glm::vec3 to, BodyId ignore = {}) const;

  // --- Building on Bullet ------------------------------------------------------------------
  btDiscreteDynamicsWorld& dynamicsWorld();  // for a raycaster; do not add bodies to it
  // An action (a raycast vehicle) stepped with the world. It belongs to the owner body: it
  // leaves the world while the body is disabled and is dropped when the body is destroyed.
  void addAction(std::shared_ptr<btActionInterface> action, BodyId owner);
  void removeAction(const btActionInterface* action);
  // A constraint between two bodies (a trailer hitch), in the step while both are enabled and
  // dropped when either is destroyed.
  void addConstraint(std::shared_ptr<btTypedConstraint> joint, BodyId a, BodyId b,
                     bool collideConnected = false);
  void removeConstraint(const btTypedConstraint* joint);

  int bodyCount() const;                                   // live bodies
  int triggerCount() const { return tree_.proxyCount(); }  // enabled trigger volumes
  const WorldDef& def() const { return def_; }

 private:
  struct Impl;
  struct BodySlot;
  struct ShapeSlot;
  struct Overlap;
  struct Contact;

  BodySlot* body(BodyId id);
  const BodySlot* body(BodyId id) const;
  ShapeSlot* shape(ShapeId id);
  const ShapeSlot* shape(ShapeId id) const;
  BodyId bodyIdOf(std::uint32_t slot) const;
  ShapeId shapeIdOf(std::uint32_t slot) const;

  std::uint32_t addShape(std::uint32_t bodySlot, const ShapeDef& def);  // no rebuild
  void rebuildBody(std::uint32_t slot);
  void syncTrigger(ShapeSlot& s, const BodySlot& b);
  void syncBodyTriggers(const BodySlot& b);
  void updateTriggerMembership(std::uint32_t shapeSlot);
  void dropOverlapsOfShape(std::uint32_t shapeSlot);
  void dropOverlapsOfBody(std::uint32_t bodySlot);
  void updateAttachments(std::uint32_t bodySlot);
  void findOverlaps();
  void findContacts();

  WorldDef def_;
  std::unique_ptr<Impl> impl_;
  std::vector<BodySlot> bodies_;
  std::vector<ShapeSlot> shapes_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<std::uint32_t> freeShapes_;
  std::uint64_t nextSeq_ = 1;
  AabbTree tree_;
  std::vector<Overlap> overlaps_;  // sorted by (volume, carrier) creation order
  std::vector<Contact> contacts_;  // sorted by (first, second) creation order
  // The step's contact lists, kept to reuse their storage.
  std::vector<Contact> contactScratch_[2];
  std::vector<TriggerEvent> triggerEvents_;
  std::vector<CollisionEvent> collisionEvents_;
};

}  // namespace eng::physics
