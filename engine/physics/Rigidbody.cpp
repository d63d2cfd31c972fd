/*
 * Holds the settings of one body and passes them to the physics world whenever that world has the
 * body. A settings setter stores its value first and then forwards it if world() finds a bound
 * body, while velocities and forces go straight to the body and are lost when there is none. The
 * enable, disable and destroy hooks attach, suspend and detach the body, which decides what
 * world() returns in between. Pose reads and moves fall back to the scene transform when no body
 * is bound.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

// Turns a drag rate into the share of velocity lost in one second, as Bullet's damping expects.
// Drag 1 gives 1 - e^-1, about 0.63, and drag 0.05 gives about 0.049; negative drag counts as 0,
// so a body is never sped up.
float toDamping(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }

}  // namespace

PhysicsWorld* Rigidbody::physicsWorld() const {
  // The lookup passes false here and true in OnEnable alone. Finding a world is not enough: body_
  // means something only in a world this component is bound to.
  PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false);
  return pw && pw->isBound(*this) ? pw : nullptr;
}

// The gate nearly every method goes through. The result is looked up on each call and not cached,
// so callers must handle null each time.
physics::World* Rigidbody::world() const {
  PhysicsWorld* pw = physicsWorld();
  return pw ? &pw->world() : nullptr;
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* pw = PhysicsWorld::forComponent(*this, true)) pw->attach(*this);
}

// Suspending rather than detaching keeps the Bullet body, so a pointer from bulletBody() still
// holds after the object is enabled again.
void Rigidbody::OnDisable() {
  if (PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false)) pw->suspend(*this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false)) pw->detach(*this);
}

void Rigidbody::setMass(float mass) {
  // Written as a negated test so that NaN is refused too; mass <= 0 would let it through. A
  // refused value leaves the old mass in place.
  if (!(mass > 0.0f)) {
    Log::error("Rigidbody on '" + (hasGameObject() ? gameObject().path() : std::string("?")) +
               "': mass must be above 0, got " + std::to_string(mass));
    return;
  }
  mass_ = mass;
  if (auto* w = world()) w->setMass(body_, mass);
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (auto* w = world()) {
    w->setBodyType(body_, kinematic ? physics::BodyType::Kinematic : physics::BodyType::Dynamic);
  }
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (auto* w = world()) w->setUseGravity(body_, use);
}

// FreezeRotation is 112, which shifts to 56, bits 3 to 5. The mask drops higher bits that a raw
// integer from reflect() may carry; constraints_ keeps the value as given.
void Rigidbody::setConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  // Our bits are the engine's shifted down by one: position X, Y, Z, then rotation X, Y, Z.
  if (auto* w = world()) w->setConstraints(body_, (static_cast<int>(c) >> 1) & 0x3f);
}

void Rigidbody::setDrag(float drag) {
  drag_ = drag;
  // The world takes both dampings in one call, so the angular one is sent along unchanged.
  if (auto* w = world()) w->setDamping(body_, toDamping(drag_), toDamping(angularDrag_));
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (auto* w = world()) w->setDamping(body_, toDamping(drag_), toDamping(angularDrag_));
}

void Rigidbody::setSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
  if (auto* w = world()) w->setAllowSleep(body_, allowed);
}

glm::vec3 Rigidbody::velocity() const {
  auto* w = world();
  return w ? w->linearVelocity(body_) : glm::vec3(0.0f);
}

// Nothing is stored: without a body the value is dropped, and the world ignores it for a kinematic
// body.
void Rigidbody::setVelocity(glm::vec3 v) {
  if (auto* w = world()) w->setLinearVelocity(body_, v);
}

glm::vec3 Rigidbody::angularVelocity() const {
  auto* w = world();
  return w ? w->angularVelocity(body_) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(glm::vec3 v) {
  if (auto* w = world()) w->setAngularVelocity(body_, v);
}

// The two modes that ignore mass multiply by it first, which cancels Bullet's division: an
// acceleration of 3 on a mass of 4 becomes a force of 12. Forces act over the next step, impulses
// change the velocity at once.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  auto* w = world();
  if (!w) return;
  // An impulse at the body's own origin has no lever arm, so it adds no spin.
  const glm::vec3 at = w->pose(body_).position;
  switch (mode) {
    case ForceMode::Force:
      return w->applyForce(body_, force);
    case ForceMode::Acceleration:
      return w->applyForce(body_, force * mass_);
    case ForceMode::Impulse:
      return w->applyImpulse(body_, force, at);
    case ForceMode::VelocityChange:
      return w->applyImpulse(body_, force * mass_, at);
  }
}

// A kinematic body is driven to the pose; a dynamic one is teleported there.
void Rigidbody::moveBodyTo(physics::World& w, const physics::Pose& target) {
  if (isKinematic_) {
    w.moveKinematic(body_, target);
  } else {
    // Velocity is left as it was, so a moving dynamic body carries on from its new place.
    w.setPose(body_, target);
  }
  movedByPhysics_ = true;
}

void Rigidbody::MovePosition(glm::vec3 position) {
  auto* w = world();
  if (!w) {
    // With no body to drive, the scene transform is set at once instead of over a step.
    if (hasGameObject()) transform().setPosition(position);
    return;
  }
  physics::Pose target = w->pose(body_);
  target.position = position;
  moveBodyTo(*w, target);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
  auto* w = world();
  if (!w) {
    if (hasGameObject()) transform().setRotation(rotation);
    return;
  }
  physics::Pose target = w->pose(body_);
  // A pose needs a unit quaternion; glm turns one of zero length into the identity.
  target.rotation = glm::normalize(rotation);
  moveBodyTo(*w, target);
}

bool Rigidbody::isSleeping() const {
  auto* w = world();
  return w && w->isSleeping(body_);
}

void Rigidbody::WakeUp() {
  if (auto* w = world()) w->wakeUp(body_);
}

glm::vec3 Rigidbody::position() const {
  if (auto* w = world()) return w->pose(body_).position;
  return hasGameObject() ? transform().position() : glm::vec3(0.0f);
}

glm::quat Rigidbody::rotation() const {
  if (auto* w = world()) return w->pose(body_).rotation;
  // glm takes w first, so this is the identity rotation.
  return hasGameObject() ? transform().rotation() : glm::quat(1, 0, 0, 0);
}

btRigidBody* Rigidbody::bulletBody() const {
  auto* w = world();
  return w ? w->rigidBody(body_) : nullptr;
}

// Writes go through the public setters, so loaded values get the same checks and reach a live body
// at once.
void Rigidbody::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.prop(
      "mass", [this] { return Value(static_cast<double>(mass_)); },
      [this](const Value& v) { setMass(static_cast<float>(toDouble(v))); });
  r.prop(
      "isKinematic", [this] { return Value(isKinematic_); },
      [this](const Value& v) { setIsKinematic(toBool(v)); });
  r.prop(
      "useGravity", [this] { return Value(useGravity_); },
      [this](const Value& v) { setUseGravity(toBool(v)); });
  r.prop(
      "constraints", [this] { return Value(static_cast<int>(constraints_)); },
      [this](const Value& v) { setConstraints(static_cast<RigidbodyConstraints>(toInt(v))); });
  r.prop(
      "drag", [this] { return Value(static_cast<double>(drag_)); },
      [this](const Value& v) { setDrag(static_cast<float>(toDouble(v))); });
  r.prop(
      "angularDrag", [this] { return Value(static_cast<double>(angularDrag_)); },
      [this](const Value& v) { setAngularDrag(static_cast<float>(toDouble(v))); });
  // Unlike the settings above, this reads and writes the live body: without one it reads as zero
  // and a write has no effect.
  r.prop(
      "velocity", [this] { return Value(velocity()); },
      [this](const Value& v) { setVelocity(toVec3(v)); });
}

}  // namespace eng
