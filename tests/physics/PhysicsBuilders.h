/*
 * Fills in body and shape definitions, leaving the fields it doesn't set at the engine's defaults.
 * addBox goes on to create the body in a world, while the other builders return a definition for
 * the caller to change or pass on.
 */
#pragma once
// Small builders of physics bodies with one shape, for the physics tests and the benchmarks
// alike (no test framework here).

#include "engine/physics/World.h"

namespace physics_test {

using namespace eng::physics;

// Sizes are half extents: {10, 1, 10} at y = -1 is a slab 2 m thick with its top at 0.
inline BodyId addBox(World& w, BodyType type, glm::vec3 pos, glm::vec3 half, bool trigger = false) {
  BodyDef bd;
  bd.type = type;
  bd.pose.position = pos;
  const BodyId b = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = half;
  sd.isTrigger = trigger;
  w.createShape(b, sd);
  return b;
}

inline ShapeDef boxShape(glm::vec3 half, glm::vec3 at = glm::vec3(0.0f), bool trigger = false) {
  ShapeDef d;
  d.halfExtents = half;
  d.local.position = at;
  d.isTrigger = trigger;
  return d;
}

inline ShapeDef sphereShape(float radius, bool trigger = false) {
  ShapeDef d;
  d.type = ShapeType::Sphere;
  d.radius = radius;
  d.isTrigger = trigger;
  return d;
}

inline ShapeDef capsuleShape(float radius, float height) {
  ShapeDef d;
  d.type = ShapeType::Capsule;
  d.radius = radius;
  d.height = height;
  return d;
}

inline BodyDef bodyDef(BodyType type, glm::vec3 pos = glm::vec3(0.0f)) {
  BodyDef d;
  d.type = type;
  d.pose.position = pos;
  return d;
}

// The body must already have a shape, since front() on an empty list is undefined.
inline ShapeId firstShape(const World& w, BodyId b) { return w.shapes(b).front(); }

}  // namespace physics_test
