/*
 * Creates, changes and destroys the shapes of bodies and answers questions about them. Each shape
 * lives in a reusable slot of shapes_ and is listed by slot in its body. Enabled solid shapes act
 * through the body's compound, so changing them means a rebuild or an update of the child;
 * triggers move in and out of the volume tree instead.
 */
#include "engine/physics/World.h"

// Shapes: solid ones are children of their body's compound; trigger volumes are kept out of
// Bullet and handed to the sensor tree (WorldSensors.cpp).

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/WorldParts.h"

namespace eng::physics {

namespace {

constexpr float kMinSize = 0.001f;

// The test is written so that NaN fails it too and, like zero or a negative size, ends up as
// kMinSize.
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
      // Height 2 with radius 0.5 leaves a straight part of 1. Height 0.6 with radius 0.5 would
      // give -0.4, so it is held at 0 and the capsule becomes a sphere 1 high.
      return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
    }
    case ShapeType::Box:
      break;
  }
  return std::make_unique<btBoxShape>(btVector3(checkedSize(d.halfExtents.x, "halfExtents.x"),
                                                checkedSize(d.halfExtents.y, "halfExtents.y"),
                                                checkedSize(d.halfExtents.z, "halfExtents.z")));
}

}  // namespace

ShapeId World::createShape(BodyId bodyId, const ShapeDef& def) {
  if (!body(bodyId)) {
    Log::error("physics: createShape on a body that no longer exists");
    return {};
  }
  const std::uint32_t slot = addShape(bodyId.index1 - 1, def);
  if (!def.isTrigger && def.enabled) rebuildBody(bodyId.index1 - 1);
  return shapeIdOf(slot);
}

// Files the shape with its body; a trigger joins the volume tree, a solid shape waits for the
// body's next rebuild.
std::uint32_t World::addShape(std::uint32_t bodySlot, const ShapeDef& def) {
  std::uint32_t slot;
  if (!freeShapes_.empty()) {
    slot = freeShapes_.back();
    freeShapes_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(shapes_.size());
    shapes_.emplace_back();
  }
  // Taken only after emplace_back, which may move every slot and leave earlier references
  // dangling.
  ShapeSlot& s = shapes_[slot];
  s.used = true;
  // Slots are reused, so their numbers say nothing about age; seq always grows and gives the
  // creation order that overlaps are sorted by.
  s.seq = nextSeq_++;
  s.body = bodySlot;
  s.def = def;
  s.def.local.rotation = glm::normalize(def.local.rotation);
  // Sizes are corrected only in the Bullet shape; s.def keeps them as given, and shapeDef returns
  // those.
  s.bt = makeShape(def);
  bodies_[bodySlot].shapes.push_back(slot);
  // Must come after body, def and bt are set, as joining the tree computes the bounds from them.
  if (def.isTrigger) updateTriggerMembership(slot);
  return slot;
}

void World::destroyShape(ShapeId id) {
  ShapeSlot* s = shape(id);
  if (!s) return;
  const std::uint32_t slot = id.index1 - 1;
  const std::uint32_t bodySlot = s->body;
  // Overlaps are matched by the shape's id, so they go while the slot still has its old
  // generation. No exit event follows.
  dropOverlapsOfShape(slot);
  if (s->proxy != AabbTree::kNull) tree_.destroyProxy(s->proxy);
  const bool solid = !s->def.isTrigger && s->def.enabled;
  std::erase(bodies_[bodySlot].shapes, slot);
  if (solid) {
    // The compound still points at the shape: take it out before the shape goes.
    rebuildBody(bodySlot);
  }
  // Resetting the slot would put the generation back to 1. Carrying it on, say from 3 to 4, keeps
  // ids of the dead shape apart from those of the slot's next user.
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

// Tells the shape's own flag only: a shape on a disabled body can still give true.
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
    // A trigger outside the tree needs no sync: updateTriggerMembership works out its bounds from
    // def.local when it rejoins.
    if (s->proxy != AabbTree::kNull) syncTrigger(*s, b);
    return;
  }
  if (!s->def.enabled) return;
  // A shape's place in children is its compound child index: slot 7 in {4, 7} is child 1.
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
  // Computed afresh, because the box kept in the slot is filled in for triggers only and goes
  // stale while they are out of the tree.
  s->bt->getAabb(bodies_[s->body].rb->getWorldTransform() * toBt(s->def.local), mn, mx);
  return {toGlm(mn), toGlm(mx)};
}

std::uint64_t World::userData(ShapeId id) const {
  const ShapeSlot* s = shape(id);
  return s ? s->def.userData : 0;
}

}  // namespace eng::physics
