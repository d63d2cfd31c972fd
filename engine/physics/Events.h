#pragma once
// What a step reports. The world buffers these while it steps and hands them out afterwards,
// so a handler never runs while Bullet is in the middle of a step and may freely move,
// disable or destroy things.

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/physics/Ids.h"

namespace eng::physics {

enum class TriggerPhase : std::uint8_t { Enter, Stay, Exit };

// A carrier (a kinematic or dynamic body) overlapping a trigger volume of another body.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  ShapeId trigger;
  BodyId triggerBody;  // the body the volume belongs to
  BodyId carrier;
  ShapeId carrierShape;  // the carrier's solid shape that was found inside when it entered
};

// Two bodies' solid shapes came into contact this step.
struct CollisionEvent {
  BodyId bodyA;
  BodyId bodyB;
  ShapeId shapeA;
  ShapeId shapeB;
  glm::vec3 point{0.0f};             // a contact point, world space
  glm::vec3 normal{0.0f};            // contact normal pointing from B towards A
  glm::vec3 relativeVelocity{0.0f};  // velocity of A minus velocity of B
};

}  // namespace eng::physics
