#pragma once
// The driving model of a truck on Bullet's raycast vehicle: four wheels hung from a chassis
// body of the physics world, an engine that fades out at top speed, brakes, a direction
// picked from the pedals, speed-dependent steering, anti-roll bars and a parking hold.
//
// It keeps no reference to the world: every call that needs it gets it, and does nothing
// once the chassis is gone (the world drops the wheel action with its body). Call
// prepareStep() once before each world step with that step's length; everything it does is
// a pure function of the command, the step and the bodies' state, so two identical runs give
// bit-identical results.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/Ids.h"
#include "vehicle/VehicleTuning.h"

class btRigidBody;

namespace eng::physics {
class World;
}

namespace veh {

// What the driver asks for this step. Values outside the ranges are clamped; a negative
// throttle counts as brake pedal.
struct DriveCommand {
  float throttle = 0.0f;   // 0..1, the gas pedal
  float brake = 0.0f;      // 0..1, the brake pedal; held at a standstill it selects reverse
  float steer = 0.0f;      // -1 full left .. 1 full right
  float handbrake = 0.0f;  // 0..1, rear wheels
  // Control taken away: the pedals and steering are ignored, the truck brakes to a
  // standstill and stays there, never selecting reverse.
  bool stop = false;
};

struct WheelPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // steering and spin included
  bool grounded = false;
};

class TruckVehicle;

class RaycastTruck {
 public:
  enum Wheel { FrontLeft, FrontRight, RearLeft, RearRight, WheelCount };

  // Sets the chassis mass from the tuning, keeps the chassis awake and hangs the wheels.
  RaycastTruck(eng::physics::World& world, eng::physics::BodyId chassis,
               const VehicleTuning& tuning);
  ~RaycastTruck();
  RaycastTruck(const RaycastTruck&) = delete;
  RaycastTruck& operator=(const RaycastTruck&) = delete;

  // Takes the wheels out of the world (the truck is then inert). Safe to call twice.
  void detach(eng::physics::World& world);
  bool attached(const eng::physics::World& world) const;

  // Smooths the command, sets engine, brake and steering of every wheel and the anti-roll
  // and drag forces for the coming step. A truck whose engine is off only brakes and steers.
  void prepareStep(eng::physics::World& world, const DriveCommand& command, float dt,
                   bool engineRunning);
  // Forgets the pedal history and stops the wheels turning (after a teleport or a cut).
  void resetControls();

  // Signed speed along the chassis's forward axis, km/h.
  float speedKmh(const eng::physics::World& world) const;
  // +1 driving forwards, -1 in reverse.
  int direction() const { return direction_; }
  float throttle() const { return throttle_; }  // smoothed pedals and steering
  float brake() const { return brake_; }
  float steer() const { return steer_; }
  // 0 idle .. 1 at top speed; what the engine sound's pitch follows.
  float engineLoad() const { return engineLoad_; }
  bool grounded(int wheel) const;
  int groundedWheels() const;

  // World pose of a wheel as the last step left it.
  WheelPose wheelPose(eng::physics::World& world, int wheel);
  // The same in the chassis's frame, worked out from the wheel alone: what a wheel model hung
  // from the chassis's object takes as its local pose.
  WheelPose wheelLocalPose(int wheel) const;

  const VehicleTuning& tuning() const { return tuning_; }
  eng::physics::BodyId chassis() const { return chassis_; }

 private:
  void applyAntiRoll(eng::physics::World& world, int left, int right);
  void holdOnGround(btRigidBody& rb);

  VehicleTuning tuning_;
  eng::physics::BodyId chassis_;
  std::shared_ptr<TruckVehicle> vehicle_;
  float throttle_ = 0.0f;
  float brake_ = 0.0f;
  float steer_ = 0.0f;
  float engineLoad_ = 0.0f;
  int direction_ = 1;
  float directionHold_ = 0.0f;  // seconds the pedal for the other direction was held at rest
};

}  // namespace veh
