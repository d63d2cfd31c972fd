#pragma once
// Small builders for physics tests: bodies with one shape, and a recorder of events by step.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/World.h"

namespace physics_test {

using namespace eng::physics;

constexpr float kDt = 0.02f;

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

inline ShapeId firstShape(const World& w, BodyId b) { return w.shapes(b).front(); }

struct StepEvent {
  int step;
  TriggerEvent e;
};

// Steps the world and keeps every trigger event with the number of the step (1-based).
struct Recorder {
  explicit Recorder(World& w) : world(w) {}
  World& world;
  int steps = 0;
  std::vector<StepEvent> events;
  std::vector<CollisionEvent> collisions;

  void run(int n) {
    for (int i = 0; i < n; ++i) {
      world.step(kDt);
      ++steps;
      for (const TriggerEvent& e : world.triggerEvents()) events.push_back({steps, e});
      for (const CollisionEvent& c : world.collisionEvents()) collisions.push_back(c);
    }
  }
  std::vector<int> stepsOf(TriggerPhase phase) const {
    std::vector<int> out;
    for (const StepEvent& s : events) {
      if (s.e.phase == phase) out.push_back(s.step);
    }
    return out;
  }
  void clear() {
    events.clear();
    collisions.clear();
  }
};

inline std::vector<int> range(int first, int last) {  // inclusive
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

}  // namespace physics_test
