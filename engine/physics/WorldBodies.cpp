/*
 * Resolves each body id to its slot, changes the slot, and brings the Bullet body in line with it.
 * Settings that Bullet can change in place are written directly; those that affect its mass, kind,
 * shape, gravity or sleeping go through rebuildBody, which takes the body out of the dynamics
 * world and puts it back. The slot is what rebuildBody reads, so it must be updated first. The
 * movers list is shared with step() and must hold exactly the bodies that are not static. Bullet
 * keeps raw pointers, so bodies, actions and joints leave its world before their memory is freed.
 */
#include "engine/physics/World.h"

// Bodies: made from their defs, kept as Bullet rigid bodies over a compound of their solid
// shapes, and the actions (a raycast vehicle) and joints (a hitch) that go with them.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/WorldParts.h"

namespace eng::physics {

namespace {

// Bullet multiplies motion by these factors per axis: with only the Y bit set the result is (1, 0,
// 1), which blocks Y and leaves X and Z free.
btVector3 factorsFor(std::uint8_t c, std::uint8_t xBit, std::uint8_t yBit, std::uint8_t zBit) {
  return {(c & xBit) ? 0.0f : 1.0f, (c & yBit) ? 0.0f : 1.0f, (c & zBit) ? 0.0f : 1.0f};
}

}  // namespace

BodyId World::createBody(const BodyDef& def) { return createBody(def, {}); }

BodyId World::createBody(const BodyDef& def, std::span<const ShapeDef> shapes, ShapeId* shapeIds) {
  std::uint32_t slot;
  // A reused slot keeps the generation that destroyBody raised, so ids of its former body no
  // longer match.
  if (!freeBodies_.empty()) {
    slot = freeBodies_.back();
    freeBodies_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
  }
  BodySlot& b = bodies_[slot];
  b.used = true;
  // Slots are reused but this number only grows, so it tells creation order where the slot index
  // can't.
  b.seq = nextSeq_++;
  b.type = def.type;
  // A static or kinematic body may come with mass 0. It silently gets 1, which counts only if it
  // turns dynamic later; a dynamic one gets the same value and a log entry.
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
  // False turns off the compound's own bounding tree, so its children are tested one after
  // another.
  b.compound = std::make_unique<btCompoundShape>(false);
  // Mass 0 and the empty shape only get the body constructed; rebuildBody below sets the real
  // ones.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, b.motion.get(), &impl_->empty);
  info.m_linearDamping = def.linearDamping;
  info.m_angularDamping = def.angularDamping;
  info.m_friction = def.friction;
  info.m_restitution = def.restitution;
  b.rb = std::make_unique<btRigidBody>(info);
  // The slot number travels with the Bullet body, so code that meets the body in Bullet can get
  // back to its slot.
  b.rb->setUserIndex(static_cast<int>(slot));
  if (def.type != BodyType::Static) impl_->movers.push_back(slot);
  for (size_t i = 0; i < shapes.size(); ++i) {
    const std::uint32_t shapeSlot = addShape(slot, shapes[i]);
    if (shapeIds) shapeIds[i] = shapeIdOf(shapeSlot);
  }
  rebuildBody(slot);
  // Velocities come after rebuildBody, because the setters multiply by the axis factors it sets.
  // Set earlier, a body would start out moving along a frozen axis.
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
    // Bullet holds only a raw pointer, so the action must leave its world before the erase below
    // may free it.
    if (a.bodySlot == slot && a.inWorld) impl_->dynamics.removeAction(a.action.get());
  }
  std::erase_if(actions, [&](const Impl::Action& a) { return a.bodySlot == slot; });
  auto& joints = impl_->joints;
  for (auto& j : joints) {
    // A joint goes when either of its ends does, and before the body itself leaves the world.
    if ((j.a == slot || j.b == slot) && j.inWorld) impl_->dynamics.removeConstraint(j.joint.get());
  }
  std::erase_if(joints, [&](const Impl::Joint& j) { return j.a == slot || j.b == slot; });
  if (b->inWorld) impl_->dynamics.removeRigidBody(b->rb.get());
  std::erase(impl_->movers, slot);
  // The Bullet body and its compound go first: they point at the shapes.
  const std::vector<std::uint32_t> owned = std::move(b->shapes);
  // The generation outlives the reset: if it was 3, the empty slot starts at 4 and an id carrying
  // 3 is refused by body(). The shape list was moved out above because the reset would lose it.
  const std::uint32_t nextGeneration = b->generation + 1;
  *b = BodySlot{};
  b->generation = nextGeneration;
  freeBodies_.push_back(slot);
  for (std::uint32_t s : owned) {
    ShapeSlot& sh = shapes_[s];
    // Only a shape with an entry in the trigger tree has one to remove.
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
  // Bullet reads kind, gravity flag and filter groups when a body is added, so all the changes
  // below are made while it is out.
  if (b.inWorld) {
    dyn.removeRigidBody(&rb);
    b.inWorld = false;
  }

  btCompoundShape& compound = *b.compound;
  // Taken from the end, so Bullet never has to move another child into the gap.
  while (compound.getNumChildShapes() > 0) {
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  }
  // Runs parallel to the compound: children[i] is the shape slot of Bullet's child i. The two must
  // be filled together and in the same order.
  b.children.clear();
  for (std::uint32_t s : b.shapes) {
    const ShapeSlot& sh = shapes_[s];
    if (sh.def.isTrigger || !sh.def.enabled) continue;
    compound.addChildShape(toBt(sh.def.local), sh.bt.get());
    b.children.push_back(s);
  }
  const bool solid = !b.children.empty();
  // A body without solid shapes still needs some shape in Bullet, so it borrows the shared empty
  // one.
  rb.setCollisionShape(solid ? static_cast<btCollisionShape*>(&compound) : &impl_->empty);

  // Both kind bits are cleared first, so a body changing type can't end up with two.
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.type == BodyType::Dynamic) {
    btVector3 inertia(0, 0, 0);
    // Without a solid shape the inertia stays zero, which Bullet treats as unable to turn, so
    // torque has no effect on such a body.
    if (solid) compound.calculateLocalInertia(b.mass, inertia);
    rb.setMassProps(b.mass, inertia);
  } else {
    flags |= b.type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT
                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
  }
  // Has to follow setMassProps, which marks a body of mass 0 as static on its own; this leaves a
  // kinematic body marked kinematic only.
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  rb.setLinearFactor(factorsFor(b.constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
  rb.setAngularFactor(factorsFor(b.constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
  // addRigidBody gives a dynamic body the world's gravity unless this flag is set. It then leaves
  // the old value alone, which is why gravity is zeroed by hand below.
  rb.setFlags(b.useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                           : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (!b.useGravity) rb.setGravity(btVector3(0, 0, 0));

  // step() puts this basis back on a body whose rotation is fully locked, so it has to follow each
  // deliberate change of orientation.
  b.heldBasis = rb.getWorldTransform().getBasis();

  // Bullet stops reading the motion state of a sleeping kinematic body, which would then ignore
  // its target, so it must stay awake. The state is forced because the plain setter refuses to
  // leave DISABLE_DEACTIVATION.
  if (b.type == BodyType::Kinematic || (b.type == BodyType::Dynamic && !b.allowSleep)) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.forceActivationState(ACTIVE_TAG);
    // Each rebuild leaves the body awake with its rest timer at zero, so it has to lie still for
    // the full time again before it sleeps.
    rb.setDeactivationTime(0);
  }

  // A static body with no solid shape can touch nothing and no ray hits it: it stays out of
  // Bullet (its trigger volumes live in our own tree), which spares a level's volumes their
  // broadphase entries.
  if (b.enabled && (solid || b.type != BodyType::Static)) {
    // With group and mask 0 a body without solid shapes is still moved by the step but pairs with
    // nothing.
    int group = 0;
    int mask = 0;
    if (solid) {
      const bool dynamic = b.type == BodyType::Dynamic;
      group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
      // Static and kinematic bodies share one group and leave it out of their mask, so they never
      // pair among themselves, only with dynamic ones.
      mask = dynamic ? btBroadphaseProxy::AllFilter
                     : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    }
    dyn.addRigidBody(&rb, group, mask);
    b.inWorld = true;
  }
  // A change of the enabled flag reaches actions and joints through this call.
  updateAttachments(slot);
  syncBodyTriggers(b);
}

BodyType World::bodyType(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? b->type : BodyType::Static;
}

void World::setBodyType(BodyId id, BodyType type) {
  BodySlot* b = body(id);
  // Asking for the type it already has must not zero the velocity of a moving body.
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
  // Forces gathered under the old type would otherwise act in the next step.
  rb.clearForces();
  const std::uint32_t slot = id.index1 - 1;
  // Kinematic and dynamic bodies are both movers, so a swap between them leaves the list alone.
  // Adding the slot again would make step() handle the body twice.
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
  // Trigger volumes are not in the compound, so rebuildBody doesn't take them in or out of the
  // tree; that is done here, after the flag has changed.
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
  // All three transforms must agree. Bullet works out a kinematic body's velocity from the gap
  // between them, so a stale one would turn the teleport into a sudden push or pull the body back.
  rb.setWorldTransform(t);
  rb.setInterpolationWorldTransform(t);
  b->motion->setWorldTransform(t);
  b->heldBasis = t.getBasis();
  if (b->inWorld) {
    // The step skips the bounds of bodies that aren't active, so without this a moved static body
    // would still be hit at its old place.
    impl_->dynamics.updateSingleAabb(&rb);
    // A sleeping body put somewhere new would otherwise hang there, even in mid-air.
    if (b->type == BodyType::Dynamic) rb.activate(true);
  }
  syncBodyTriggers(*b);
}

void World::moveKinematic(BodyId id, const Pose& p) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Kinematic) return;
  // Only the target is set. The next step reads it and derives a velocity from the distance: 0.1 m
  // in a step of 0.02 s makes 5 m/s, which is what pushes other bodies. Until then pose() returns
  // the old place.
  b->motion->setWorldTransform(toBt(p));
}

glm::vec3 World::linearVelocity(BodyId id) const {
  const BodySlot* b = body(id);
  return b ? toGlm(b->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void World::setLinearVelocity(BodyId id, glm::vec3 v) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Dynamic) return;
  // Frozen axes are dropped: with Y locked, (3, 4, 0) becomes (3, 0, 0).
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
  // Bullet wants the point relative to the centre of mass; an impulse through the centre gives no
  // spin.
  rb.applyImpulse(toBt(impulse), toBt(worldPoint) - rb.getCenterOfMassPosition());
}

void World::applyForce(BodyId id, glm::vec3 force) {
  BodySlot* b = body(id);
  if (!b || b->type != BodyType::Dynamic) return;
  b->rb->activate(true);
  // Forces add up until the step, which then clears them, so a lasting push must be applied before
  // every step. 10 N on 2 kg over 0.02 s adds 0.1 m/s.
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
  // The other types run with mass 0 in Bullet; the stored value is used once the body turns
  // dynamic.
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
  // Bullet takes new factors in place, so no rebuild is needed here.
  rb.setLinearFactor(lin);
  rb.setAngularFactor(ang);
  // A locked axis also loses the speed it had, or the body would coast on along it.
  rb.setLinearVelocity(rb.getLinearVelocity() * lin);
  rb.setAngularVelocity(rb.getAngularVelocity() * ang);
  rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
  rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
  // A rotation lock holds the orientation of this moment; with an older basis, step() would turn
  // the body back.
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
  // Re-adding the body is what gives it the world's gravity again.
  rebuildBody(id.index1 - 1);
}

void World::setDamping(BodyId id, float linear, float angular) {
  // The slot keeps no copy: the Bullet body holds these values and survives rebuilds. A linear
  // damping of 0.5 halves the speed in a second.
  if (BodySlot* b = body(id)) b->rb->setDamping(linear, angular);
}

void World::setAllowSleep(BodyId id, bool allow) {
  BodySlot* b = body(id);
  if (!b || b->allowSleep == allow) return;
  b->allowSleep = allow;
  // The activation state that permits or prevents sleep is chosen in rebuildBody.
  rebuildBody(id.index1 - 1);
}

void World::wakeUp(BodyId id) {
  BodySlot* b = body(id);
  if (b && b->type == BodyType::Dynamic) b->rb->activate(true);
}

bool World::isSleeping(BodyId id) const {
  const BodySlot* b = body(id);
  // A body that Bullet merely marks as wanting to sleep still counts as awake.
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

// Rebuilds and type changes keep the same Bullet body, so the pointer holds until destroyBody.
btRigidBody* World::rigidBody(BodyId id) {
  BodySlot* b = body(id);
  return b ? b->rb.get() : nullptr;
}

btDiscreteDynamicsWorld& World::dynamicsWorld() { return impl_->dynamics; }

void World::addAction(std::shared_ptr<btActionInterface> action, BodyId owner) {
  if (!action || !body(owner)) {
    Log::error("physics: addAction needs an action and a live owner body");
    return;
  }
  // Recorded as not yet in the world; updateAttachments adds it at once if the owner is enabled,
  // or later when it becomes so.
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
  // One call is enough, since updateAttachments checks both ends of a joint whichever slot it is
  // given.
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
    // Attachments already in the wanted state are skipped, so each rebuild can call this without
    // adding anything twice.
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
      // Bullet's flag asks whether to disable collisions between the linked bodies, the opposite
      // of collideConnected.
      impl_->dynamics.addConstraint(j.joint.get(), !j.collideConnected);
    } else {
      impl_->dynamics.removeConstraint(j.joint.get());
    }
    j.inWorld = both;
  }
}

}  // namespace eng::physics
