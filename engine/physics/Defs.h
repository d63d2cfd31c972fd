#pragma once
// Plain descriptions from which the physics world makes bodies and shapes. Every field has a
// default that gives a sensible object, so callers set only what differs.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng::physics {

enum class BodyType : std::uint8_t {
  Static,     // never moves by simulation; may be placed by hand
  Kinematic,  // moved by hand, pushes dynamic bodies, feels no forces
  Dynamic,    // moved by the simulation
};

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule };

// Bits that lock motion along or about a world axis, as a rigid body's constraints do.
enum Constraint : std::uint8_t {
  FreezeNone = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct ShapeDef {
  ShapeType type = ShapeType::Box;
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere, capsule
  float height = 2.0f;          // capsule: total height along its local Y axis, caps included
  Pose local;                   // placement in the body's frame
  bool isTrigger = false;       // a volume that reports overlaps instead of colliding
  bool enabled = true;
  std::uint64_t userData = 0;
};

struct BodyDef {
  BodyType type = BodyType::Static;
  Pose pose;
  float mass = 1.0f;  // dynamic bodies only
  glm::vec3 linearVelocity{0.0f};
  glm::vec3 angularVelocity{0.0f};
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  float friction = 0.5f;  // for all the body's solid shapes
  float restitution = 0.0f;
  std::uint8_t constraints = FreezeNone;
  bool useGravity = true;
  bool allowSleep = true;  // a vehicle chassis turns this off: a parked truck must still answer
  bool enabled = true;
  std::uint64_t userData = 0;
};

struct WorldDef {
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  // Trigger bounds are kept this much larger than the volume so a volume that moves a little
  // each step (on a driving truck) is not re-sorted in the tree every step.
  float triggerBoundsMargin = 0.1f;
};

}  // namespace eng::physics
