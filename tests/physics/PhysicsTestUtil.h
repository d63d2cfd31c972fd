#pragma once
// A recorder of physics events by step, beside the small builders of bodies with one shape.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/World.h"
#include "tests/physics/PhysicsBuilders.h"

namespace physics_test {

using namespace eng::physics;

constexpr float kDt = 0.02f;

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
