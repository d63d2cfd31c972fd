#include "engine/physics/World.h"

// Sections
//   1. Bullet plumbing and conversions
//   2. Slots and ids
//   3. Bodies
//   4. Shapes
//   5. Stepping: triggers, contacts
//   6. Queries and actions

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"

namespace eng::physics {

// ============================================================================================
// 1. Bullet plumbing and conversions
// ============================================================================================

namespace {

constexpr float kMinSize = 0.001f;
// A manifold point this close counts as touching; contact is then kept while Bullet keeps
// the manifold, so a body resting with a little jitter does not enter again and again.
constexpr float kTouchDistance = 0.001f;

btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }
Pose toPose(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

btVector3 factorsFor(std::uint8_t c, std::uint8_t xBit, std::uint8_t yBit, std::uint8_t zBit) {
  return {(c & xBit) ? 0.0f : 1.0f, (c & yBit) ? 0.0f : 1.0f, (c & zBit) ? 0.0f : 1.0f};
}

float checkedSize(float value, const char* field) {
  if (value >= kMinSize) return value;
  Log::error(std::string("physics: shape field '") + field + "' must be positive, got " +
             std::to_string(value) + "; using " + std::to_string(kMinSize));
  return kMinSize;
}

std::unique_ptr<btConvexShape> makeShape(const ShapeDef& d) {
  switch (d.type) {
    case ShapeType::Sphere:
      return std::make_unique<btSphereShape>(checkedSize(d.radius, "radius"));
    case ShapeType::Capsule: {
      // Height counts the caps, as level data gives it; Bullet wants the straight part only.
      const float r = checkedSize(d.radius, "radius");
      const float h = checkedSize(d.height, "height");
      return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
    }
    case ShapeType::Box:
      break;
  }
  return std::make_unique<btBoxShape>(btVector3(checkedSize(d.halfExtents.x, "halfExtents.x"),
                                                checkedSize(d.halfExtents.y, "halfExtents.y"),
                                                checkedSize(d.halfExtents.z, "halfExtents.z")));
}

// Exact overlap of two convex shapes. GJK measures the distance between the shapes' cores;
// Bullet's margins (the whole radius of spheres and capsules) are added back by hand.
bool convexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb) {
  btGjkEpaSolver2::sResults r;
  const btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r)) return true;  // cores intersect
  return r.distance < a.getMargin() + b.getMargin();
}

}  // namespace

struct World::Impl {
  btDefaultCollisionConfiguration config;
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

// ============================================================================================
// 2. Slots and ids
// ============================================================================================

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

World::World(const WorldDef& def)
    : def_(def), impl_(std::make_unique<Impl>()), tree_(def.triggerBoundsMargin) {
  impl_->dynamics.setGravity(toBt(def.gravity));
  // Static bodies only move through setPose, which refreshes their bounds itself; Bullet's
  // default of recomputing every body's bounds each step costs more than the rest of a step.
  impl_->dynamics.setForceUpdateAllAabbs(false);
}

World::~World() {
  for (auto& a : impl_->actions) {
    if (a.inWorld) impl_->dynamics.removeAction(a.action.get());
  }
  impl_->actions.clear();
  for (auto& j : impl_->joints) {
    if (j.inWorld) impl_->dynamics.removeConstraint(j.joint.get());
  }
  impl_->joints.clear();
  for (auto& b : bodies_) {
    if (b.used && b.inWorld) impl_->dynamics.removeRigidBody(b.rb.get());
  }
}

World::BodySlot* World::body(BodyId id) {
  return const_cast<BodySlot*>(std::as_const(*this).body(id));
}

const World::BodySlot* World::body(BodyId id) const {
  if (id.index1 == 0 || id.index1 > bodies_.size()) return nullptr;
  const BodySlot& b = bodies_[id.index1 - 1];
  return b.used && b.generation == id.generation ? &b : nullptr;
}

World::ShapeSlot* World::shape(ShapeId id) {
  return const_cast<ShapeSlot*>(std::as_const(*this).shape(id));
}

const World::ShapeSlot* World::shape(ShapeId id) const {
  if (id.index1 == 0 || id.index1 > shapes_.size()) return nullptr;
  const ShapeSlot& s = shapes_[id.index1 - 1];
  return s.used && s.generation == id.generation ? &s : nullptr;
}

BodyId World::bodyIdOf(std::uint32_t slot) const { return {slot + 1, bodies_[slot].generation}; }

ShapeId World::shapeIdOf(std::uint32_t slot) const { return {slot + 1, shapes_[slot].generation}; }

bool World::isValid(BodyId id) const { return body(id) != nullptr; }
bool World::isValid(ShapeId id) const { return shape(id) != nullptr; }

int World::bodyCount() const { return static_cast<int>(bodies_.size() - freeBodies_.size()); }

// ============================================================================================
// 3. Bodies
// ============================================================================================

BodyId World::createBody(const BodyDef& def) {
  std::uint32_t slot;
  if (!freeBodies_.empty()) {
    slot = freeBodies_.back();
    freeBodies_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
  }
  BodySlot& b = bodies_[slot];
  b.used = true;
  b.seq = nextSeq_++;
  b.type = def.type;
  b.mass = def.mass > 0.0f ? def.mass : 1.0f;
  if (def.type == BodyType::Dynamic && def.mass <= 0.0f) {
    Log::error("physics: body field 'mass' must be positive, got " + std::to_string(def.mass) +
               "; using 1");
  }
  b.constraints = def.constraints;
  b.useGravity = def.useGravity;
  b.allowSleep = def.allowSleep;
  b.enabled = def.enabled;
  b.userData = def.userData;
  b.motion = std::make_unique<btDefaultMotionState>(toBt(def.pose));
  b.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, b.motion.get(), &impl_->empty);
  info.m_linearDamping = def.linearDamping;
  info.m_angularDamping = def.angularDamping;
  info.m_friction = def.friction;
  info.m_restitution = def.restitution;
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserIndex(static_cast<int>(slot));
  if (def.type != BodyType::Static) impl_->movers.push_back(slot);
  rebuildBody(slot);
  if (def.type == BodyType::Dynamic) {
    setLinearVelocity(bodyIdOf(slot), def.linearVelocity);
    setAngularVelocity(bodyIdOf(slot), def.angularVelocity);
  }
  return bodyIdOf(slot);
}

void World::destroyBody(BodyId id) {
  BodySlot* b = body(id);
  if (!b) return;
  const std::uint32_t slot = id.index1 - 1;
  dropOverlapsOfBody(slot);
  auto& actions = impl_->actions;
  for (auto& a : actions) {
    if (a.bodySlot == slot && a.inWorld) impl_->dynamics.removeAction(a.action.get());
  }
  std::erase_if(actions, [&](const Impl::Action& a) { return a.bodySlot == slot; });
  auto& joints = impl_->joints;
  for (auto& j : joints) {
    if ((j.a == slot || j.b == slot) && j.inWorld) impl_->dynamics.removeConstraint(j.joint.get());
  }
  std::erase_if(joints, [&](const Impl::Joint& j) { return j.a == slot || j.b == slot; });
  if (b->inWorld) impl_->dynamics.removeRigidBody(b->rb.get());
  std::erase(impl_->movers, slot);
  // The Bullet body and its compound go first: they point at the shapes.
  const std::vector<std::uint32_t> owned = std::move(b->shapes);
  const std::uint32_t nextGeneration = b->generation + 1;
  *b = BodySlot{};
  b->generation = nextGeneration;
  freeBodies_.push_back(slot);
  for (std::uint32_t s : owned) {
    ShapeSlot& sh = shapes_[s];
    if (sh.proxy != AabbTree::kNull) tree_.destroyProxy(sh.proxy);
    const std::uint32_t nextGeneration = sh.generation + 1;
    sh = ShapeSlot{};
    sh.generation = nextGeneration;
    freeShapes_.push_back(s);
  }
}

// Puts the Bullet body in line with the slot: compound children, mass and inertia, flags,
// filter groups and world membership. Removing and re-adding is how Bullet takes a change of
// kind (the broadphase files static and kinematic bodies apart from dynamic ones).
void World::rebuildBody(std::uint32_t slot) {
  BodySlot& b = bodies_[slot];
  btRigidBody& rb = *b.rb;
  auto& dyn = impl_->dynamics;
  if (b.inWorld) {
    dyn.removeRigidBody(&rb);
    b.inWorld = false;
  }

  btCompoundShape& compound = *b.compound;
  while (compound.getNumChildShapes() > 0) {
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  }
  b.children.clear();
  for (std::uint32_t s : b.shapes) {
    const ShapeSlot& sh = shapes_[s];
    if (sh.def.isTrigger || !sh.def.enabled) continue;
    compound.addChildShape(toBt(sh.def.local), sh.bt.get());
    b.children.push_back(s);
  }
  const bool solid = !b.children.empty();
  rb.setCollisionShape(solid ? static_cast<btCollisionShape*>(&compound) : &impl_->empty);

  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.type == BodyType::Dynamic) {
    btVector3 inertia(0, 0, 0);
    if (solid) compound.calculateLocalInertia(b.mass, inertia);
    rb.setMassProps(b.mass, inertia);
  } else {
    flags |= b.type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT
                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
  }
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  rb.setLinearFactor(factorsFor(b.constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
  rb.setAngularFactor(factorsFor(b.constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
  rb.setFlags(b.useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                           : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (!b.useGravity) rb.setGravity(btVector3(0, 0, 0));

  b.heldBasis = rb.getWorldTransform().getBasis();

  if (b.type == BodyType::Kinematic || (b.type == BodyType::Dynamic && !b.allowSleep)) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
  }

  if (b.enabled) {
    int group = 0;
    int mask = 0;
    if (solid) {
      const bool dynamic = b.type == BodyType::Dynamic;
      group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
      mask = dynamic ? btBroadphaseProxy::AllFilter
                     : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    }
    dyn.addRigidBody(&rb, group, mask);
    b.inWorld = true;
  }
  updateAttachments(slot);
  syncBodyTriggers(b);
}

BodyType World::bodyType(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? b->type : BodyType::Static;
}

void World::setBodyType(BodyId id, BodyType type) {
  BodySlot* b = body(id);
  if (!b || b->type == type) return;
  btRigidBody& rb = *b->rb;
  // The motion state is where Bullet reads a kinematic body's pose; leaving it behind makes
  // the body snap back to wherever it last was.
  const btTransform now = rb.getWorldTransform();
  b->motion->setWorldTransform(now);
  rb.setInterpolationWorldTransform(now);
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  rb.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  const std::uint32_t slot = id.index1 - 1;
  const bool wasMover = b->type != BodyType::Static;
  const bool isMover = type != BodyType::Static;
  b->type = type;
  if (wasMover && !isMover) {
    std::erase(impl_->movers, slot);
    // A body that stops moving stops carrying.
    std::erase_if(overlaps_, [&](const Overlap& o) { return o.ids.carrier == id; });
  } else if (!wasMover && isMover) {
    impl_->movers.push_back(slot);
  }
  rebuildBody(slot);
}

bool World::isEnabled(BodyId id) const {
  const BodySlot* b = body(id);
  return b && b->enabled;
}

void World::setEnabled(BodyId id, bool enabled) {
  BodySlot* b = body(id);
  if (!b || b->enabled == enabled) return;
  b->enabled = enabled;
  const std::uint32_t slot = id.index1 - 1;
  if (!enabled) dropOverlapsOfBody(slot);
  for (std::uint32_t s : b->shapes) updateTriggerMembership(s);
  rebuildBody(slot);
}

Pose World::pose(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? toPose(b->rb->getWorldTransform()) : Pose{};
}

void World::setPose(BodyId id, const Pose& p) {
  BodySlot* b = body(id);
  if (!b) return;
  const btTransform t = toBt(p);
  btRigidBody& rb = *b->rb;
  rb.setWorldTransform(t);
  rb.setInterpolationWorldTransform(t);
  b->motion->setWorldTransform(t);
  b->heldBasis = t.getBasis();
  if (b->inWorld) {
    impl_->dynamics.updateSingleAabb(&rb);
    if (b->type == BodyType::Dynamic) rb.activate(true);
  }
  syncBodyTriggers(*b);
}

void World::moveKinematic(BodyId id, const Pose& p) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Kinematic) return;
  b->motion->setWorldTransform(toBt(p));
}

glm::vec3 World::linearVelocity(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? toGlm(b->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void World::setLinearVelocity(BodyId id, glm::vec3 v) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Dynamic) return;
  b->rb->setLinearVelocity(toBt(v) * b->rb->getLinearFactor());
  if (v != glm::vec3(0.0f)) b->rb->activate(true);
}

glm::vec3 World::angularVelocity(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? toGlm(b->rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void World::setAngularVelocity(BodyId id, glm::vec3 w) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Dynamic) return;
  b->rb->setAngularVelocity(toBt(w) * b->rb->getAngularFactor());
  if (w != glm::vec3(0.0f)) b->rb->activate(true);
}

void World::applyImpulse(BodyId id, glm::vec3 impulse, glm::vec3 worldPoint) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Dynamic) return;
  btRigidBody& rb = *b->rb;
  rb.activate(true);
  rb.applyImpulse(toBt(impulse), toBt(worldPoint) - rb.getCenterOfMassPosition());
}

void World::applyForce(BodyId id, glm::vec3 force) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Dynamic) return;
  b->rb->activate(true);
  b->rb->applyCentralForce(toBt(force));
}

float World::mass(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? b->mass : 0.0f;
}

void World::setMass(BodyId id, float mass) {
  BodySlot* b = body(id);
  if (!b) return;
  if (mass <= 0.0f) {
    Log::error("physics: body field 'mass' must be positive, got " + std::to_string(mass));
    return;
  }
  b->mass = mass;
  if (b->type == BodyType::Dynamic) rebuildBody(id.index1 - 1);
}

std::uint8_t World::constraints(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? b->constraints : std::uint8_t{FreezeNone};
}

void World::setConstraints(BodyId id, std::uint8_t c) {
  BodySlot* b = body(id);
  if (!b) return;
  b->constraints = c;
  btRigidBody& rb = *b->rb;
  const btVector3 lin = factorsFor(c, FreezePositionX, FreezePositionY, FreezePositionZ);
  const btVector3 ang = factorsFor(c, FreezeRotationX, FreezeRotationY, FreezeRotationZ);
  rb.setLinearFactor(lin);
  rb.setAngularFactor(ang);
  // A locked axis also loses the speed it had, or the body would coast on along it.
  rb.setLinearVelocity(rb.getLinearVelocity() * lin);
  rb.setAngularVelocity(rb.getAngularVelocity() * ang);
  rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
  rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
  b->heldBasis = rb.getWorldTransform().getBasis();
}

bool World::useGravity(BodyId id) const {
  const BodySlot* b = body(id);
  return b && b->useGravity;
}

void World::setUseGravity(BodyId id, bool use) {
  BodySlot* b = body(id);
  if (!b || b->useGravity == use) return;
  b->useGravity = use;
  rebuildBody(id.index1 - 1);
}

void World::setDamping(BodyId id, float linear, float angular) {
  if (BodySlot* b = body(id)) b->rb->setDamping(linear, angular);
}

void World::setAllowSleep(BodyId id, bool allow) {
  BodySlot* b = body(id);
  if (!b || b->allowSleep == allow) return;
  b->allowSleep = allow;
  rebuildBody(id.index1 - 1);
}

void World::wakeUp(BodyId id) {
  BodySlot* b = body(id);
  if (b && b->type == BodyType::Dynamic) b->rb->activate(true);
}

bool World::isSleeping(BodyId id) const {
  const BodySlot* b = body(id);
  return b && b->rb->getActivationState() == ISLAND_SLEEPING;
}

std::uint64_t World::userData(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? b->userData : 0;
}

std::vector<ShapeId> World::shapes(BodyId id) const {
  std::vector<ShapeId> out;
  if (const BodySlot* b = body(id)) {
    for (std::uint32_t s : b->shapes) out.push_back(shapeIdOf(s));
  }
  return out;
}

btRigidBody* World::rigidBody(BodyId id) {
  BodySlot* b = body(id);
  return b ? b->rb.get() : nullptr;
}

// ============================================================================================
// 4. Shapes
// ============================================================================================

ShapeId World::createShape(BodyId bodyId, const ShapeDef& def) {
  BodySlot* b = body(bodyId);
  if (!b) {
    Log::error("physics: createShape on a body that no longer exists");
    return {};
  }
  std::uint32_t slot;
  if (!freeShapes_.empty()) {
    slot = freeShapes_.back();
    freeShapes_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(shapes_.size());
    shapes_.emplace_back();
  }
  ShapeSlot& s = shapes_[slot];
  s.used = true;
  s.seq = nextSeq_++;
  s.body = bodyId.index1 - 1;
  s.def = def;
  s.def.local.rotation = glm::normalize(def.local.rotation);
  s.bt = makeShape(def);
  b->shapes.push_back(slot);
  if (def.isTrigger) {
    updateTriggerMembership(slot);
  } else if (def.enabled) {
    rebuildBody(s.body);
  }
  return shapeIdOf(slot);
}

void World::destroyShape(ShapeId id) {
  ShapeSlot* s = shape(id);
  if (!s) return;
  const std::uint32_t slot = id.index1 - 1;
  const std::uint32_t bodySlot = s->body;
  dropOverlapsOfShape(slot);
  if (s->proxy != AabbTree::kNull) tree_.destroyProxy(s->proxy);
  const bool solid = !s->def.isTrigger && s->def.enabled;
  std::erase(bodies_[bodySlot].shapes, slot);
  if (solid) {
    // The compound still points at the shape: take it out before the shape goes.
    rebuildBody(bodySlot);
  }
  const std::uint32_t nextGeneration = s->generation + 1;
  *s = ShapeSlot{};
  s->generation = nextGeneration;
  freeShapes_.push_back(slot);
}

BodyId World::shapeBody(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  return s ? bodyIdOf(s->body) : BodyId{};
}

bool World::isTrigger(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  return s && s->def.isTrigger;
}

bool World::isEnabled(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  return s && s->def.enabled;
}

void World::setEnabled(ShapeId id, bool enabled) {
  ShapeSlot* s = shape(id);
  if (!s || s->def.enabled == enabled) return;
  const std::uint32_t slot = id.index1 - 1;
  s->def.enabled = enabled;
  if (!enabled) dropOverlapsOfShape(slot);
  if (s->def.isTrigger) {
    updateTriggerMembership(slot);
  } else {
    rebuildBody(s->body);
  }
}

ShapeDef World::shapeDef(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  return s ? s->def : ShapeDef{};
}

void World::setLocalPose(ShapeId id, const Pose& local) {
  ShapeSlot* s = shape(id);
  if (!s) return;
  s->def.local = {local.position, glm::normalize(local.rotation)};
  BodySlot& b = bodies_[s->body];
  if (s->def.isTrigger) {
    if (s->proxy != AabbTree::kNull) syncTrigger(*s, b);
    return;
  }
  if (!s->def.enabled) return;
  const auto it = std::find(b.children.begin(), b.children.end(), id.index1 - 1);
  if (it == b.children.end()) return;
  b.compound->updateChildTransform(static_cast<int>(it - b.children.begin()), toBt(s->def.local));
  if (b.type == BodyType::Dynamic) rebuildBody(s->body);  // inertia follows the new layout
}

Pose World::worldPose(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  if (!s) return {};
  return toPose(bodies_[s->body].rb->getWorldTransform() * toBt(s->def.local));
}

Aabb World::bounds(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  if (!s) return {};
  btVector3 mn, mx;
  s->bt->getAabb(bodies_[s->body].rb->getWorldTransform() * toBt(s->def.local), mn, mx);
  return {toGlm(mn), toGlm(mx)};
}

std::uint64_t World::userData(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  return s ? s->def.userData : 0;
}

void World::syncTrigger(ShapeSlot& s, const BodySlot& b) {
  s.world = b.rb->getWorldTransform() * toBt(s.def.local);
  btVector3 mn, mx;
  s.bt->getAabb(s.world, mn, mx);
  s.box = {toGlm(mn), toGlm(mx)};
  tree_.moveProxy(s.proxy, s.box);
}

void World::syncBodyTriggers(const BodySlot& b) {
  for (std::uint32_t slot : b.shapes) {
    ShapeSlot& s = shapes_[slot];
    if (s.proxy != AabbTree::kNull) syncTrigger(s, b);
  }
}

// A trigger sits in the tree exactly while it and its body are enabled.
void World::updateTriggerMembership(std::uint32_t slot) {
  ShapeSlot& s = shapes_[slot];
  if (!s.def.isTrigger) return;
  const BodySlot& b = bodies_[s.body];
  const bool wanted = s.def.enabled && b.enabled;
  if (wanted && s.proxy == AabbTree::kNull) {
    s.world = b.rb->getWorldTransform() * toBt(s.def.local);
    btVector3 mn, mx;
    s.bt->getAabb(s.world, mn, mx);
    s.box = {toGlm(mn), toGlm(mx)};
    s.proxy = tree_.createProxy(s.box, slot);
  } else if (!wanted && s.proxy != AabbTree::kNull) {
    tree_.destroyProxy(s.proxy);
    s.proxy = AabbTree::kNull;
  }
}

void World::dropOverlapsOfShape(std::uint32_t slot) {
  const ShapeId id = shapeIdOf(slot);
  std::erase_if(overlaps_,
                [&](const Overlap& o) { return o.ids.trigger == id || o.ids.carrierShape == id; });
  // A solid shape going away ends no contact by itself: the body's other shapes may still
  // touch, and the next step tells.
}

void World::dropOverlapsOfBody(std::uint32_t slot) {
  const BodyId id = bodyIdOf(slot);
  std::erase_if(overlaps_,
                [&](const Overlap& o) { return o.ids.carrier == id || o.ids.triggerBody == id; });
  std::erase_if(contacts_,
                [&](const Contact& c) { return c.info.bodyA == id || c.info.bodyB == id; });
}

// ============================================================================================
// 5. Stepping: triggers, contacts
// ============================================================================================

void World::step(float dt) {
  triggerEvents_.clear();
  collisionEvents_.clear();
  if (!(dt > 0.0f)) return;  // no time passes, nothing happens
  for (std::uint32_t slot : impl_->movers) {
    BodySlot& b = bodies_[slot];
    b.velocityBeforeStep = toGlm(b.rb->getLinearVelocity());
  }
  // No substeps: the caller owns the fixed step, and one call is exactly one step.
  impl_->dynamics.stepSimulation(dt, 0, dt);
  for (std::uint32_t slot : impl_->movers) {
    BodySlot& b = bodies_[slot];
    if (!b.enabled) continue;
    if (b.type == BodyType::Dynamic && (b.constraints & FreezeRotation) == FreezeRotation) {
      // Bullet re-derives the orientation from the matrix every step, which wanders in the
      // last bits even at zero spin; a body locked against turning must not turn at all.
      btTransform t = b.rb->getWorldTransform();
      t.setBasis(b.heldBasis);
      b.rb->setWorldTransform(t);
      b.rb->setInterpolationWorldTransform(t);
      b.motion->setWorldTransform(t);
    }
    syncBodyTriggers(b);
  }
  findOverlaps();
  findContacts();
}

void World::findOverlaps() {
  // Overlaps are found per volume and carrier shape, and reported per volume and carrier:
  // a truck of several boxes enters a bay once, and leaves it when its last box is out.
  std::vector<Overlap> now;
  for (std::uint32_t carrierSlot : impl_->movers) {
    const BodySlot& b = bodies_[carrierSlot];
    if (!b.enabled) continue;
    const btTransform& bodyT = b.rb->getWorldTransform();
    for (std::uint32_t solidSlot : b.children) {
      const ShapeSlot& solid = shapes_[solidSlot];
      const btTransform solidT = bodyT * toBt(solid.def.local);
      btVector3 mn, mx;
      solid.bt->getAabb(solidT, mn, mx);
      const Aabb solidBox{toGlm(mn), toGlm(mx)};
      tree_.query(solidBox, [&](int proxy) {
        const std::uint32_t trigSlot = tree_.userData(proxy);
        const ShapeSlot& trig = shapes_[trigSlot];
        if (trig.body == carrierSlot) return;  // a body's own volumes do not see it
        if (!trig.box.overlaps(solidBox)) return;
        if (!convexOverlap(*trig.bt, trig.world, *solid.bt, solidT)) return;
        Overlap o;
        o.triggerSeq = trig.seq;
        o.carrierSeq = b.seq;
        o.shapeSeq = solid.seq;
        o.ids.trigger = shapeIdOf(trigSlot);
        o.ids.triggerBody = bodyIdOf(trig.body);
        o.ids.carrier = bodyIdOf(carrierSlot);
        o.ids.carrierShape = shapeIdOf(solidSlot);
        now.push_back(o);
      });
    }
  }
  std::sort(now.begin(), now.end(),
            [](const Overlap& a, const Overlap& b) { return a.shapeKey() < b.shapeKey(); });

  // The first entry of each (volume, carrier) run speaks for the pair: its oldest shape.
  auto pairs = [](const std::vector<Overlap>& v) {
    std::vector<const Overlap*> out;
    for (const Overlap& o : v) {
      if (out.empty() || out.back()->key() != o.key()) out.push_back(&o);
    }
    return out;
  };
  const std::vector<const Overlap*> before = pairs(overlaps_);
  const std::vector<const Overlap*> after = pairs(now);
  auto emit = [&](const Overlap& o, TriggerPhase phase) {
    TriggerEvent e = o.ids;
    e.phase = phase;
    triggerEvents_.push_back(e);
  };
  auto less = [](const Overlap* a, const Overlap* b) { return a->key() < b->key(); };
  // Exits: pairs that no longer hold. A pair dropped silently (disabled, destroyed) is
  // already gone from the list and so sends nothing.
  for (auto n = after.begin(); const Overlap* o : before) {
    while (n != after.end() && less(*n, o)) ++n;
    if (n == after.end() || less(o, *n)) emit(*o, TriggerPhase::Exit);
  }
  for (auto p = before.begin(); const Overlap* o : after) {
    while (p != before.end() && less(*p, o)) ++p;
    if (p == before.end() || less(o, *p)) emit(*o, TriggerPhase::Enter);
  }
  for (const Overlap* o : after) emit(*o, TriggerPhase::Stay);
  overlaps_ = std::move(now);
}

void World::findContacts() {
  btDispatcher& dispatcher = impl_->dispatcher;
  std::vector<Contact> now;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const int u0 = m->getBody0()->getUserIndex();
    const int u1 = m->getBody1()->getUserIndex();
    if (u0 < 0 || u1 < 0) continue;
    const auto s0 = static_cast<std::uint32_t>(u0);
    const auto s1 = static_cast<std::uint32_t>(u1);
    if (s0 >= bodies_.size() || s1 >= bodies_.size()) continue;
    const BodySlot& b0 = bodies_[s0];
    const BodySlot& b1 = bodies_[s1];
    if (!b0.used || !b1.used || b0.rb.get() != m->getBody0() || b1.rb.get() != m->getBody1()) {
      continue;  // not one of ours
    }
    int deepest = 0;
    for (int p = 1; p < points; ++p) {
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) {
        deepest = p;
      }
    }
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    const bool swap = b1.seq < b0.seq;  // A is the older body
    const BodySlot& a = swap ? b1 : b0;
    const BodySlot& b = swap ? b0 : b1;
    auto shapeFor = [&](const BodySlot& body, int child) {
      if (child < 0 || static_cast<size_t>(child) >= body.children.size()) {
        return body.children.empty() ? ShapeId{} : shapeIdOf(body.children.front());
      }
      return shapeIdOf(body.children[static_cast<size_t>(child)]);
    };
    Contact c;
    c.seqA = a.seq;
    c.seqB = b.seq;
    c.info.bodyA = bodyIdOf(swap ? s1 : s0);
    c.info.bodyB = bodyIdOf(swap ? s0 : s1);
    c.info.shapeA = shapeFor(a, swap ? pt.m_index1 : pt.m_index0);
    c.info.shapeB = shapeFor(b, swap ? pt.m_index0 : pt.m_index1);
    // Bullet's normal points from body 1 to body 0; ours from B to A.
    const btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
    c.info.normal = toGlm(normal);
    c.info.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    auto vel = [](const BodySlot& s) {
      return s.type == BodyType::Static ? glm::vec3(0.0f) : s.velocityBeforeStep;
    };
    c.info.relativeVelocity = vel(a) - vel(b);
    c.depth = pt.getDistance();
    c.touching = pt.getDistance() <= kTouchDistance;
    now.push_back(c);
  }
  // Compound against compound gives a manifold per pair of children: merge them per body pair.
  std::sort(now.begin(), now.end(), [](const Contact& x, const Contact& y) {
    if (x.key() != y.key()) return x.key() < y.key();
    return x.depth < y.depth;
  });
  std::vector<Contact> merged;
  for (Contact& c : now) {
    if (!merged.empty() && merged.back().key() == c.key()) {
      merged.back().touching = merged.back().touching || c.touching;
      continue;
    }
    merged.push_back(std::move(c));
  }

  auto less = [](const Contact& x, const Contact& y) { return x.key() < y.key(); };
  std::vector<Contact> kept;
  auto p = contacts_.begin();
  for (Contact& c : merged) {
    while (p != contacts_.end() && less(*p, c)) ++p;
    const bool known = p != contacts_.end() && !less(c, *p);
    if (!known && !c.touching) continue;
    if (!known) collisionEvents_.push_back(c.info);
    kept.push_back(std::move(c));
  }
  contacts_ = std::move(kept);
}

bool World::isOverlapping(ShapeId trigger, BodyId carrier) const {
  return std::any_of(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) {
    return o.ids.trigger == trigger && o.ids.carrier == carrier;
  });
}

bool World::isTouching(BodyId a, BodyId b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (c.info.bodyA == a && c.info.bodyB == b) || (c.info.bodyA == b && c.info.bodyB == a);
  });
}

// ============================================================================================
// 6. Queries and actions
// ============================================================================================

namespace {

struct ClosestExcept : btCollisionWorld::ClosestRayResultCallback {
  ClosestExcept(const btVector3& from, const btVector3& to, const btCollisionObject* ignore)
      : ClosestRayResultCallback(from, to), ignore(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (ignore && proxy->m_clientObject == ignore) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  const btCollisionObject* ignore;
  int child = -1;
};

}  // namespace

std::optional<RayHit> World::rayCast(glm::vec3 from, glm::vec3 to, BodyId ignore) const {
  const BodySlot* skip = body(ignore);
  ClosestExcept cb(toBt(from), toBt(to), skip ? skip->rb.get() : nullptr);
  impl_->dynamics.rayTest(toBt(from), toBt(to), cb);
  if (!cb.hasHit()) return std::nullopt;
  const int u = cb.m_collisionObject->getUserIndex();
  if (u < 0 || static_cast<size_t>(u) >= bodies_.size()) return std::nullopt;
  const auto slot = static_cast<std::uint32_t>(u);
  const BodySlot& b = bodies_[slot];
  if (!b.used || b.rb.get() != cb.m_collisionObject) return std::nullopt;
  RayHit hit;
  hit.body = bodyIdOf(slot);
  if (cb.child >= 0 && static_cast<size_t>(cb.child) < b.children.size()) {
    hit.shape = shapeIdOf(b.children[static_cast<size_t>(cb.child)]);
  } else if (!b.children.empty()) {
    hit.shape = shapeIdOf(b.children.front());
  }
  hit.point = toGlm(cb.m_hitPointWorld);
  hit.normal = toGlm(cb.m_hitNormalWorld);
  hit.fraction = cb.m_closestHitFraction;
  return hit;
}

btDiscreteDynamicsWorld& World::dynamicsWorld() { return impl_->dynamics; }

void World::addAction(std::shared_ptr<btActionInterface> action, BodyId owner) {
  if (!action || !body(owner)) {
    Log::error("physics: addAction needs an action and a live owner body");
    return;
  }
  impl_->actions.push_back({std::move(action), owner.index1 - 1, false});
  updateAttachments(owner.index1 - 1);
}

void World::removeAction(const btActionInterface* action) {
  auto& actions = impl_->actions;
  for (auto& a : actions) {
    if (a.action.get() == action && a.inWorld) impl_->dynamics.removeAction(a.action.get());
  }
  std::erase_if(actions, [&](const Impl::Action& a) { return a.action.get() == action; });
}

void World::addConstraint(std::shared_ptr<btTypedConstraint> joint, BodyId a, BodyId b,
                          bool collideConnected) {
  if (!joint || !body(a) || !body(b)) {
    Log::error("physics: addConstraint needs a constraint and two live bodies");
    return;
  }
  impl_->joints.push_back({std::move(joint), a.index1 - 1, b.index1 - 1, collideConnected, false});
  updateAttachments(a.index1 - 1);
}

void World::removeConstraint(const btTypedConstraint* joint) {
  auto& joints = impl_->joints;
  for (auto& j : joints) {
    if (j.joint.get() == joint && j.inWorld) impl_->dynamics.removeConstraint(j.joint.get());
  }
  std::erase_if(joints, [&](const Impl::Joint& j) { return j.joint.get() == joint; });
}

// Actions and constraints take part in the step only while every body they hold is in it.
void World::updateAttachments(std::uint32_t slot) {
  const bool want = bodies_[slot].enabled;
  for (auto& a : impl_->actions) {
    if (a.bodySlot != slot || a.inWorld == want) continue;
    if (want) {
      impl_->dynamics.addAction(a.action.get());
    } else {
      impl_->dynamics.removeAction(a.action.get());
    }
    a.inWorld = want;
  }
  for (auto& j : impl_->joints) {
    if (j.a != slot && j.b != slot) continue;
    const bool both = bodies_[j.a].enabled && bodies_[j.b].enabled;
    if (j.inWorld == both) continue;
    if (both) {
      impl_->dynamics.addConstraint(j.joint.get(), !j.collideConnected);
    } else {
      impl_->dynamics.removeConstraint(j.joint.get());
    }
    j.inWorld = both;
  }
}

}  // namespace eng::physics
