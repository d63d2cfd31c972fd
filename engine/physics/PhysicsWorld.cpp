/*
 * Ties scene components to the handles of a physics world. Binding makes a body or shape and
 * enters the component in a list, for walking, and in a map from handle to component, by which
 * events and ray casts find their way back. A fixed step drains the two move queues into the
 * world, steps it, writes simulated poses to the objects and then delivers the buffered events.
 * Each sync takes the transform watch again, so that only later moves by game code count as
 * changes. Handlers may unbind or destroy things, so delivery looks handles up afresh for each
 * event.
 */
#include "engine/physics/PhysicsWorld.h"

// Sections
//   1. Binding components to bodies and shapes
//   2. The step: sync in, step, sync out
//   3. Event delivery
//   4. Queries

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

// Starts at 1 because an unbound collider holds serial 0, which must match no world.
std::uint64_t nextSerial = 1;

physics::Pose objectPose(const GameObject& go) {
  return {go.transform().position(), go.transform().rotation()};
}

template <class T>
std::shared_ptr<T> sharedOf(T& component) {
  // Shares ownership with the component's existing owner, so the component must already be held by
  // a shared_ptr; otherwise shared_from_this throws.
  return std::static_pointer_cast<T>(component.shared_from_this());
}

// A body's drag is a rate: each second the velocity loses the share 1 - e^-drag (0 keeps it
// all, large values stop it at once). The world takes that share as its damping.
float dragToDamping(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }

}  // namespace

PhysicsWorld* PhysicsWorld::forComponent(const Component& c, bool create) {
  if (c.destroyed() || !c.hasGameObject()) return nullptr;
  Scene* scene = c.gameObject().scene();
  if (!scene) return nullptr;
  return create ? &of(*scene) : scene->findSystem<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), serial_(nextSerial++) {
  for (Collision& c : spareCollisions_) c.contactPoints.reserve(1);
}

PhysicsWorld::~PhysicsWorld() {
  // The watches would otherwise tell a queue that is gone.
  for (const auto& e : rigidbodies_)
    if (!e.weak.expired()) e.raw->watch_.clear();
  for (const auto& e : colliders_)
    if (!e.weak.expired()) e.raw->watch_.clear();
}

// ============================================================================================
// 1. Binding components to bodies and shapes
// ============================================================================================

bool PhysicsWorld::isBound(const Rigidbody& rb) const {
  // Handles are only unique within one world: slot 1, generation 1 can exist in two scenes. The
  // serial rules out a handle that another world gave out.
  return rb.worldSerial_ == serial_ && world_.isValid(rb.body_);
}

bool PhysicsWorld::isBound(const Collider& c) const {
  return c.worldSerial_ == serial_ && world_.isValid(c.shape_);
}

// Binds a body for the first time, or brings a suspended one back. Calling it again while bound
// makes no second body, but does stop the body's motion.
void PhysicsWorld::attach(Rigidbody& rb) {
  GameObject& go = rb.gameObject();
  if (isBound(rb)) {
    // Back from inactive: same body (a vehicle built on it keeps working), placed where its
    // object is now, at rest.
    world_.setPose(rb.body_, objectPose(go));
    world_.setLinearVelocity(rb.body_, glm::vec3(0.0f));
    world_.setAngularVelocity(rb.body_, glm::vec3(0.0f));
    world_.setEnabled(rb.body_, true);
    // The pose set above already includes moves made while inactive; without this the next step
    // would see them as a fresh teleport.
    rb.watch_.take(go);
    return;
  }
  physics::BodyDef def;
  def.type = rb.isKinematic_ ? physics::BodyType::Kinematic : physics::BodyType::Dynamic;
  def.pose = objectPose(go);
  def.mass = rb.mass_;
  def.useGravity = rb.useGravity_;
  // The component's bits sit one place higher than the world's. For example 112 (binary 1110000)
  // becomes 56, which is FreezeRotation; the mask keeps the six axis bits.
  def.constraints = static_cast<std::uint8_t>((static_cast<int>(rb.constraints_) >> 1) & 0x3f);
  def.linearDamping = dragToDamping(rb.drag_);
  def.angularDamping = dragToDamping(rb.angularDrag_);
  def.allowSleep = rb.sleepingAllowed_;
  rb.body_ = world_.createBody(def);
  // Must be set before the loop below: ownerFor accepts only bound bodies, and would otherwise
  // pass over this one.
  rb.worldSerial_ = serial_;
  rb.watch_.follow(&bodiesMoved_, &rb);
  rb.watch_.take(go);
  rb.movedByPhysics_ = false;
  auto self = sharedOf(rb);
  rigidbodyOf_[rb.body_] = self;
  rigidbodies_.push_back({&rb, self, &go, nullptr});

  // Colliders below that were made before this body (or belonged to an outer one) join it.
  for (const auto& c : go.GetComponentsInChildren<Collider>()) {
    // A collider that is not bound yet looks for its owner when it binds, so it needs nothing
    // here.
    if (!isBound(*c)) continue;
    // A collider under a nearer, inner body keeps that owner and is left alone. A static one has a
    // null owner here, so it differs and is bound again.
    if (ownerFor(*c).get() == c->attached_.lock().get()) continue;
    unbind(*c);
    bind(*c);
  }
}

// Only switches the body off. Handles, map entries and the colliders' bindings stay, which is what
// lets attach take its short path later.
void PhysicsWorld::suspend(Rigidbody& rb) {
  if (isBound(rb)) world_.setEnabled(rb.body_, false);
}

void PhysicsWorld::detach(Rigidbody& rb) {
  if (!isBound(rb)) return;
  const physics::BodyId body = rb.body_;
  // Gathered first because unbind erases from colliders_, which would break a loop over it. The
  // shared pointers also keep the riders alive until they are bound again.
  std::vector<std::shared_ptr<Collider>> riders;
  for (const auto& e : colliders_) {
    if (!e.weak.expired() && e.raw->body_ == body && !e.raw->ownsBody_) {
      riders.push_back(sharedOf(*e.raw));
    }
  }
  for (const auto& c : riders) unbind(*c);
  rigidbodyOf_.erase(body);
  std::erase_if(rigidbodies_, [&](const Entry<Rigidbody>& e) { return e.raw == &rb; });
  world_.destroyBody(body);
  // With its handle gone the body no longer counts as bound, so ownerFor passes over it in the
  // loop below even if the component is still on its object.
  rb.body_ = {};
  rb.watch_.clear();
  // Colliders that stay active fall back to an outer body or to the static world.
  for (const auto& c : riders) {
    if (!c->destroyed() && c->enabled() && c->gameObject().activeInHierarchy()) bind(*c);
  }
}

void PhysicsWorld::attach(Collider& c) {
  if (!isBound(c)) bind(c);
}

void PhysicsWorld::detach(Collider& c) {
  if (isBound(c)) unbind(c);
}

// Size, scale and the trigger flag go into the shape when it is made, so a change to them needs a
// new one. The collider's shape handle changes, and copies of the old one go stale. An unbound
// collider is skipped, as bind will read the current values anyway.
void PhysicsWorld::rebuild(Collider& c) {
  if (!isBound(c)) return;
  unbind(c);
  bind(c);
}

std::shared_ptr<Rigidbody> PhysicsWorld::ownerFor(Collider& c) const {
  // Starts at the collider's own object, so the nearest bound body wins. A suspended body still
  // counts, since it keeps its handle.
  for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
    if (auto rb = g->GetComponent<Rigidbody>(); rb && isBound(*rb)) return rb;
  }
  return nullptr;
}

physics::Pose PhysicsWorld::shapeWorldPose(const Collider& c) const {
  const Transform& t = c.gameObject().transform();
  // The axis turn is on the right, so it applies first, inside the object, and the object's
  // rotation follows. Normalizing removes rounding drift from the product.
  return {t.transformPoint(c.center_), glm::normalize(t.rotation() * c.axisTurn())};
}

void PhysicsWorld::bind(Collider& c) {
  GameObject& go = c.gameObject();
  // Remembered so that syncBeforeStep can tell a change of scale, which needs a new shape, from a
  // plain move.
  c.scale_ = go.transform().lossyScale();
  physics::ShapeDef def = c.shapeFor(c.scale_);
  def.isTrigger = c.isTrigger_;
  const physics::Pose world = shapeWorldPose(c);
  std::shared_ptr<Rigidbody> owner = ownerFor(c);
  if (owner) {
    const physics::Pose body = objectPose(owner->gameObject());
    const glm::quat inv = glm::inverse(body.rotation);
    // World pose expressed in the body's frame. With the body at (10,0,0) turned 90 degrees about
    // Y and the shape at (10,0,-2), the offset (0,0,-2) turns back into (2,0,0). The body's pose
    // has no scale, so distances stay in world units.
    def.local = {inv * (world.position - body.position), glm::normalize(inv * world.rotation)};
    c.body_ = owner->body_;
    c.ownsBody_ = false;
    c.attached_ = owner;
    c.watch_.follow(&collidersMoved_, &c);
    // Watching stops at the body's object: the world already carries the shape along when the body
    // itself moves.
    c.watch_.take(go, &owner->gameObject());
    c.shape_ = world_.createShape(c.body_, def);
  } else {
    // A static collider's body is made with its shape: the world takes it in once.
    physics::BodyDef bd;
    bd.type = physics::BodyType::Static;
    // The body takes the shape's full world pose, so def.local stays at identity, and a later move
    // needs only setPose on the body.
    bd.pose = world;
    c.body_ = world_.createBody(bd, {&def, 1}, &c.shape_);
    c.ownsBody_ = true;
    c.attached_.reset();
    c.watch_.follow(&collidersMoved_, &c);
    c.watch_.take(go);
  }
  c.worldSerial_ = serial_;
  auto self = sharedOf(c);
  colliderOf_[c.shape_] = self;
  colliders_.push_back({&c, self, &go, owner ? &owner->gameObject() : nullptr});
}

void PhysicsWorld::unbind(Collider& c) {
  // Must come before the handle is cleared below, as the handle is the key.
  colliderOf_.erase(c.shape_);
  std::erase_if(colliders_, [&](const Entry<Collider>& e) { return e.raw == &c; });
  // A body made for this collider goes with it; a rigid body's is shared with other shapes, so
  // there only the shape is removed.
  if (c.ownsBody_) {
    world_.destroyBody(c.body_);
  } else {
    world_.destroyShape(c.shape_);
  }
  c.shape_ = {};
  c.body_ = {};
  c.ownsBody_ = false;
  c.attached_.reset();
  c.watch_.clear();
}

// ============================================================================================
// 2. The step: sync in, step, sync out
// ============================================================================================

void PhysicsWorld::fixedStep(double dt) {
  syncBeforeStep();
  world_.step(static_cast<float>(dt));
  ++steps_;
  // Poses are written back before delivery, so handlers find the objects where this step left
  // them.
  syncAfterStep();
  deliverTriggers();
  deliverCollisions();
}

void PhysicsWorld::syncBeforeStep() {
  bodiesMoved_.drain([&](TransformWatch& watch) {
    // The cast holds because only rigid bodies are set to follow this queue; collidersMoved_
    // likewise takes only colliders.
    Rigidbody& rb = static_cast<Rigidbody&>(*watch.owner());
    if (!isBound(rb)) return;
    const GameObject& go = rb.gameObject();
    // A suspended body is placed where its object is when it comes back.
    if (!world_.isEnabled(rb.body_) || !watch.changed(go)) return;
    world_.setPose(rb.body_, objectPose(go));  // moved by game code: a teleport
    watch.take(go);
  });

  rescaled_.clear();
  collidersMoved_.drain([&](TransformWatch& watch) {
    Collider& c = static_cast<Collider&>(*watch.owner());
    if (!isBound(c)) return;
    const GameObject& go = c.gameObject();
    const auto owner = c.attached_.lock();
    const GameObject* stop = owner ? &owner->gameObject() : nullptr;
    if (!watch.changed(go, stop)) return;
    // An exact comparison: even a tiny change of scale rebuilds the shape, while a pure move or
    // turn takes the cheaper path below.
    if (go.transform().lossyScale() != c.scale_) {
      // Put off until the drain is over, because a rebuild clears this watch and makes it follow
      // the same queue again. The watch is not taken here, since bind does that.
      rescaled_.push_back(sharedOf(c));
      return;
    }
    const physics::Pose world = shapeWorldPose(c);
    if (c.ownsBody_) {
      world_.setPose(c.body_, world);
    } else if (owner) {
      // The same change of frame as in bind, using the owner's object as it stands now.
      const physics::Pose body = objectPose(owner->gameObject());
      const glm::quat inv = glm::inverse(body.rotation);
      world_.setLocalPose(
          c.shape_, {inv * (world.position - body.position), glm::normalize(inv * world.rotation)});
    }
    watch.take(go, stop);
  });
  for (const auto& c : rescaled_) rebuild(*c);
  rescaled_.clear();
}

void PhysicsWorld::syncAfterStep() {
  for (const auto& e : rigidbodies_) {
    if (e.weak.expired()) continue;
    Rigidbody& rb = *e.raw;
    if (!world_.isEnabled(rb.body_)) continue;
    // A sleeping body has not moved, so its object is left untouched and no watch is stirred.
    const bool simulated = !rb.isKinematic_ && !world_.isSleeping(rb.body_);
    if (!simulated && !rb.movedByPhysics_) continue;
    // Cleared as it is used, so one request writes a kinematic body's pose back once and not on
    // every later step.
    rb.movedByPhysics_ = false;
    const physics::Pose p = world_.pose(rb.body_);
    GameObject& go = *e.object;
    go.transform().setPosition(p.position);
    go.transform().setRotation(p.rotation);
    // Writing the transform looks like a move by game code. Without this, the next syncBeforeStep
    // would teleport the body to the pose it already has.
    rb.watch_.take(go);
  }
}

// ============================================================================================
// 3. Event delivery
// ============================================================================================

namespace {

using TriggerHook = void (Behaviour::*)(Collider&);

// The hooks capture one reference each, so that handing them on as a std::function takes no
// heap memory: trigger stays go out every step.
void sendTrigger(GameObject& go, const char* name, TriggerHook hook, Collider& other) {
  if (!go.activeInHierarchy()) return;
  struct Send {
    GameObject& go;
    const char* name;
    TriggerHook hook;
    Collider& other;
  } send{go, name, hook, other};
  go.forEachBehaviour([&send](Behaviour& b) {
    // Asked again for each behaviour, because the one before it may have deactivated the object;
    // the rest then hear nothing.
    if (!send.go.activeInHierarchy()) return;
    b.guarded(send.name, [&] { (b.*send.hook)(send.other); });
  });
}

void sendCollision(GameObject& go, Collision& info) {
  if (!go.activeInHierarchy()) return;
  go.forEachBehaviour([&go, &info](Behaviour& b) {
    if (!go.activeInHierarchy()) return;
    b.guarded("OnCollisionEnter", [&] { b.OnCollisionEnter(info); });
  });
}

}  // namespace

void PhysicsWorld::deliverTriggers() {
  const auto& events = world_.triggerEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    // Copied, and the size is read on each pass, because a handler may run a frame and refill the
    // buffer, which would leave a reference or iterator dangling.
    const physics::TriggerEvent e = events[i];
    // Still there? An earlier handler of this step may have switched either side off.
    if (!world_.isValid(e.trigger) || !world_.isEnabled(e.trigger) ||
        !world_.isEnabled(e.triggerBody) || !world_.isEnabled(e.carrier)) {
      continue;
    }
    const auto volume = colliderFor(e.trigger);
    const auto carrier = rigidbodyFor(e.carrier);
    if (!volume || !carrier) continue;
    auto carrierShape = colliderFor(e.carrierShape);
    // The shape that first entered may be gone by a later stay or exit. Any solid shape of the
    // carrier that still has a collider then stands in; if there is none, the event is dropped.
    if (!carrierShape) {
      for (physics::ShapeId s : world_.shapes(e.carrier)) {
        if (!world_.isTrigger(s) && (carrierShape = colliderFor(s))) break;
      }
    }
    if (!carrierShape) continue;

    const char* name = "OnTriggerStay";
    TriggerHook hook = &Behaviour::OnTriggerStay;
    if (e.phase == physics::TriggerPhase::Enter) {
      name = "OnTriggerEnter";
      hook = &Behaviour::OnTriggerEnter;
    } else if (e.phase == physics::TriggerPhase::Exit) {
      name = "OnTriggerExit";
      hook = &Behaviour::OnTriggerExit;
    }
    // All the objects are held before the first send, since a handler may destroy either side
    // while later sends still need them.
    const auto carrierObject = carrier->gameObject().shared_from_this();
    const auto carrierShapeObject = carrierShape->gameObject().shared_from_this();
    const auto volumeObject = volume->gameObject().shared_from_this();
    const auto volumeBody = rigidbodyFor(e.triggerBody);
    const auto volumeBodyObject =
        volumeBody ? volumeBody->gameObject().shared_from_this() : std::shared_ptr<GameObject>();

    sendTrigger(*carrierObject, name, hook, *volume);
    // The comparison keeps an object from hearing twice. A bumper on a child object gives two
    // sends, to the truck and to the bumper; a collider beside the rigid body gives one.
    if (carrierShapeObject != carrierObject) sendTrigger(*carrierShapeObject, name, hook, *volume);
    sendTrigger(*volumeObject, name, hook, *carrierShape);
    if (volumeBodyObject && volumeBodyObject != volumeObject) {
      sendTrigger(*volumeBodyObject, name, hook, *carrierShape);
    }
  }
}

void PhysicsWorld::deliverCollisions() {
  const auto& events = world_.collisionEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    const physics::CollisionEvent e = events[i];
    if (!world_.isEnabled(e.bodyA) || !world_.isEnabled(e.bodyB)) continue;
    const auto colliderA = colliderFor(e.shapeA);
    const auto colliderB = colliderFor(e.shapeB);
    if (!colliderA || !colliderB) continue;
    const auto bodyA = rigidbodyFor(e.bodyA);
    const auto bodyB = rigidbodyFor(e.bodyB);
    auto objectOf = [](const std::shared_ptr<Rigidbody>& rb, const std::shared_ptr<Collider>& c) {
      // A static collider has no rigid body, so its own object stands for that side.
      return (rb ? rb->gameObject() : c->gameObject()).shared_from_this();
    };
    const auto objectA = objectOf(bodyA, colliderA);
    const auto objectB = objectOf(bodyB, colliderB);

    // Made from last event's, for their storage (taken out: a handler may run a frame).
    Collision toA = std::move(spareCollisions_[0]);
    toA.otherCollider = colliderB;
    toA.otherRigidbody = bodyB;
    toA.otherObject = objectB;
    // The event holds A minus B, while each side is told the other's velocity minus its own. If A
    // moves at 5 along X into a resting B, A is told -5 and B is told 5.
    toA.otherRelativeVelocity = -e.relativeVelocity;
    toA.contactPoints.assign(1, {e.point, e.normal});
    Collision toB = std::move(spareCollisions_[1]);
    toB.otherCollider = colliderA;
    toB.otherRigidbody = bodyA;
    toB.otherObject = objectA;
    toB.otherRelativeVelocity = e.relativeVelocity;
    // The event's normal points from B towards A, which is already right for A; B needs the
    // reverse.
    toB.contactPoints.assign(1, {e.point, -e.normal});
    // The moving side hears first, as the carrier does of a trigger.
    if (!bodyA && bodyB) {
      sendCollision(*objectB, toB);
      sendCollision(*objectA, toA);
    } else {
      sendCollision(*objectA, toA);
      sendCollision(*objectB, toB);
    }
    // Put back only after the handlers have run. A frame run inside one finds moved-from records
    // here, which still work because every field is filled in anew.
    spareCollisions_[0] = std::move(toA);
    spareCollisions_[1] = std::move(toB);
  }
}

std::shared_ptr<Collider> PhysicsWorld::colliderFor(physics::ShapeId shape) const {
  const auto it = colliderOf_.find(shape);
  if (it == colliderOf_.end()) return nullptr;
  auto c = it->second.lock();
  // A destroyed component can outlive its destruction while something still holds it, so a
  // successful lock alone is not enough.
  return c && !c->destroyed() ? c : nullptr;
}

std::shared_ptr<Rigidbody> PhysicsWorld::rigidbodyFor(physics::BodyId body) const {
  const auto it = rigidbodyOf_.find(body);
  if (it == rigidbodyOf_.end()) return nullptr;
  auto rb = it->second.lock();
  return rb && !rb->destroyed() ? rb : nullptr;
}

// ============================================================================================
// 4. Queries
// ============================================================================================

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           RaycastHit* hit, const Rigidbody* ignore) {
  const float len = glm::length(direction);
  // A zero direction cannot be normalized, so it counts as no hit.
  if (len <= 0.0f || maxDistance <= 0.0f) return false;
  // Direction need not be of unit length: from the origin, (0,0,4) with maxDistance 10 ends at
  // (0,0,10).
  const glm::vec3 to = origin + direction / len * maxDistance;
  const physics::BodyId skip = ignore && isBound(*ignore) ? ignore->body_ : physics::BodyId{};
  const auto r = world_.rayCast(origin, to, skip);
  if (!r) return false;
  const auto collider = colliderFor(r->shape);
  // A nearest shape without a live collider counts as a miss; the ray is not carried on behind it.
  // On every false return, hit is left as it was.
  if (!collider) return false;
  if (hit) {
    hit->point = r->point;
    hit->normal = r->normal;
    // The fraction runs along the whole segment, so 0.25 of a 10 unit ray is a distance of 2.5.
    hit->distance = r->fraction * maxDistance;
    hit->collider = collider;
    hit->rigidbody = rigidbodyFor(r->body);
  }
  return true;
}

}  // namespace eng
