#pragma once
// What the files of the physics world share: Bullet's side of each body and shape, the
// overlap and contact records, and the conversions between our types and Bullet's. Only
// engine/physics/World*.cpp include it.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/World.h"

namespace eng::physics {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }
inline Pose toPose(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms and are cleared
// when the world is made, a few milliseconds of every level load; a level keeps far fewer
// pairs touching than this, and beyond the pools Bullet takes memory from the heap.
inline btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

struct World::Impl {
  btDefaultCollisionConfiguration config{poolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape empty;  // the collision shape of a body with no solid shape (yet)

  struct Action {
    std::shared_ptr<btActionInterface> action;
    std::uint32_t bodySlot = 0;
    bool inWorld = false;
  };
  std::vector<Action> actions;

  struct Joint {
    std::shared_ptr<btTypedConstraint> joint;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    bool collideConnected = false;
    bool inWorld = false;
  };
  std::vector<Joint> joints;
  std::vector<std::uint32_t> movers;  // kinematic and dynamic bodies, by slot
};

struct World::BodySlot {
  std::uint32_t generation = 1;
  bool used = false;
  std::uint64_t seq = 0;
  BodyType type = BodyType::Static;
  float mass = 1.0f;
  std::uint8_t constraints = FreezeNone;
  bool useGravity = true;
  bool allowSleep = true;
  bool enabled = true;
  bool inWorld = false;
  std::uint64_t userData = 0;
  glm::vec3 velocityBeforeStep{0.0f};
  btMatrix3x3 heldBasis = btMatrix3x3::getIdentity();  // while every rotation axis is frozen
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;
  std::vector<std::uint32_t> shapes;    // slots, in creation order
  std::vector<std::uint32_t> children;  // compound child index -> shape slot
};

struct World::ShapeSlot {
  std::uint32_t generation = 1;
  bool used = false;
  std::uint64_t seq = 0;
  std::uint32_t body = 0;
  ShapeDef def;
  std::unique_ptr<btConvexShape> bt;
  int proxy = AabbTree::kNull;                     // triggers in the tree
  btTransform world = btTransform::getIdentity();  // triggers: kept current
  Aabb box;                                        // triggers: tight world bounds
};

struct World::Overlap {
  std::uint64_t triggerSeq = 0;
  std::uint64_t carrierSeq = 0;
  std::uint64_t shapeSeq = 0;  // of the carrier's solid shape
  TriggerEvent ids;            // phase unused
  auto key() const { return std::tie(triggerSeq, carrierSeq); }
  auto shapeKey() const { return std::tie(triggerSeq, carrierSeq, shapeSeq); }
};

struct World::Contact {
  std::uint64_t seqA = 0;
  std::uint64_t seqB = 0;
  CollisionEvent info;
  bool touching = false;
  btScalar depth = 0;
  auto key() const { return std::tie(seqA, seqB); }
};

}  // namespace eng::physics
