#pragma once
// A physics world with flat ground (and optionally a ramp) and a truck chassis on it, for
// driving the truck model step by step.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/physics/World.h"
#include "vehicle/RaycastTruck.h"

namespace vehicle_test {

using eng::physics::BodyDef;
using eng::physics::BodyId;
using eng::physics::BodyType;
using eng::physics::Pose;
using eng::physics::ShapeDef;
using eng::physics::World;

constexpr float kDt = 0.02f;
constexpr int kStepsPerSecond = 50;

inline BodyId addStaticBox(World& w, glm::vec3 at, glm::vec3 half, glm::quat rot = {1, 0, 0, 0}) {
  BodyDef bd;
  bd.type = BodyType::Static;
  bd.pose.position = at;
  bd.pose.rotation = rot;
  bd.friction = 0.9f;
  const BodyId b = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = half;
  w.createShape(b, sd);
  return b;
}

// The chassis as a truck's scene gives it: one box above the body origin, so the centre of
// mass sits near the axles.
inline BodyId addChassis(World& w, glm::vec3 at, glm::quat rot = {1, 0, 0, 0}) {
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.mass = 4000.0f;
  bd.allowSleep = false;
  bd.pose.position = at;
  bd.pose.rotation = rot;
  const BodyId b = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = {1.15f, 0.55f, 3.0f};
  sd.local.position = {0.0f, 0.65f, 0.0f};
  w.createShape(b, sd);
  return b;
}

struct TruckWorld {
  explicit TruckWorld(const veh::VehicleTuning& tuning = {}, glm::vec3 start = {0, 0.7f, 0},
                      glm::quat rot = {1, 0, 0, 0}) {
    ground = addStaticBox(world, {0, -1, 0}, {600, 1, 600});
    chassis = addChassis(world, start, rot);
    truck = std::make_unique<veh::RaycastTruck>(world, chassis, tuning);
  }

  void step(const veh::DriveCommand& c = {}, int steps = 1, bool engine = true) {
    for (int i = 0; i < steps; ++i) {
      truck->prepareStep(world, c, kDt, engine);
      world.step(kDt);
    }
  }
  void seconds(float s, const veh::DriveCommand& c = {}) {
    step(c, static_cast<int>(std::lround(s * kStepsPerSecond)));
  }
  // Drives straight ahead under full throttle until the speed is reached.
  void reach(float kmh) {
    veh::DriveCommand gas;
    gas.throttle = 1.0f;
    for (int i = 0; i < 60 * kStepsPerSecond && speed() < kmh; ++i) step(gas);
  }

  Pose pose() const { return world.pose(chassis); }
  float speed() const { return truck->speedKmh(world); }
  // Heading about the vertical axis, radians; positive turns towards +X (right).
  float heading() const {
    const glm::vec3 f = pose().rotation * glm::vec3(0, 0, 1);
    return std::atan2(f.x, f.z);
  }
  float uprightness() const { return (pose().rotation * glm::vec3(0, 1, 0)).y; }

  World world;
  BodyId ground;
  BodyId chassis;
  std::unique_ptr<veh::RaycastTruck> truck;
};

// FNV-1a over the exact bits of a pose.
inline std::uint64_t poseHash(const Pose& p, std::uint64_t h = 1469598103934665603ull) {
  const float v[7] = {p.position.x, p.position.y, p.position.z, p.rotation.w,
                      p.rotation.x, p.rotation.y, p.rotation.z};
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, v, sizeof v);
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace vehicle_test
