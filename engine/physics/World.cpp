#include "engine/physics/World.h"

// The world's life and its step. The jobs of the step live in their own files:
//   WorldBodies.cpp    bodies, their settings, and the actions and joints they hold
//   WorldShapes.cpp    shapes, solid ones in a body's compound and trigger volumes
//   WorldSensors.cpp   trigger volumes: the tree, overlaps, enter, stay and exit
//   WorldContacts.cpp  contacts between solid bodies, collision enters
//   WorldQueries.cpp   ray casts

#include <utility>

#include "engine/physics/WorldParts.h"

namespace eng::physics {

World::World(const WorldDef& def)
    : def_(def), impl_(std::make_unique<Impl>()), tree_(def.triggerBoundsMargin) {
  impl_->dynamics.setGravity(toBt(def.gravity));
  // Static bodies only move through setPose, which refreshes their bounds itself; Bullet's
  // default of recomputing every body's bounds each step costs more than the rest of a step.
  impl_->dynamics.setForceUpdateAllAabbs(false);
  // Room for a level's usual contacts and events up front, so the first bump while driving
  // takes no heap memory in the step.
  constexpr size_t kRoom = 16;
  contacts_.reserve(kRoom);
  for (auto& list : contactScratch_) list.reserve(kRoom);
  collisionEvents_.reserve(kRoom);
  triggerEvents_.reserve(kRoom);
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

}  // namespace eng::physics
