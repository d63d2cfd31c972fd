#pragma once
// Every number that makes a truck drive the way it does, in one plain struct. The defaults
// are a loaded two-axle farm truck of about 4 t; each truck of the game changes only what
// differs. Units are SI unless the name says otherwise (km/h, degrees).
//
// Frame: the chassis body's origin is its centre of mass. X is right, Y up, Z forward. Put
// the chassis colliders above the origin (their centre around +0.6 m) so the centre of mass
// sits low, near the axles: that, the anti-roll bars and the roll influence keep the truck on
// its wheels in ordinary turns.

#include <string_view>

namespace veh {

struct VehicleTuning {
  // --- Body ----------------------------------------------------------------------------------
  float mass = 4000.0f;  // kg; up to about 6 t is tuned for

  // --- Engine and brakes ---------------------------------------------------------------------
  float engineTorque = 4500.0f;  // N m at the driven axle(s), summed; force = torque / radius
  float topSpeedKmh = 80.0f;     // forward; the drive force fades out over the last 10 %
  float reverseTopSpeedKmh = 20.0f;
  float reverseTorqueFactor = 0.6f;  // share of engineTorque available in reverse
  float brakeForce = 26000.0f;       // N, all four wheels together, at full pedal
  float handbrakeForce = 18000.0f;   // N, rear wheels together
  float engineBrakeForce = 4000.0f;  // N, slows a coasting truck when no pedal is pressed
  float dragCoefficient = 2.5f;      // N per (m/s)^2: air drag, so top speed feels like a wall
  bool allWheelDrive = false;        // otherwise the rear axle drives
  // Below this speed a pedal that points the other way selects the other direction.
  float directionChangeKmh = 3.0f;
  float directionChangeDelay = 0.3f;  // s the pedal must be held at rest before it does

  // --- Steering ------------------------------------------------------------------------------
  float steerAngleDeg = 32.0f;        // front wheels at full lock, standing still
  float highSpeedSteerFactor = 0.3f;  // share of the lock left at top speed

  // On/off steering (keys, the arrow buttons, a d-pad) ramps, so a tap aims and a hold turns
  // hard; the stick, the wheel and tilt steer directly. Its lock also shrinks with speed.
  float steerRampSeconds = 0.9f;      // from centre to full lock, held
  float steerReturnSeconds = 0.3f;    // from full lock back to centre, released
  float keySteerLockAtSpeed = 0.45f;  // share of the on/off lock left at keySteerLockKmh
  float keySteerLockKmh = 50.0f;      // and above

  // --- Input smoothing (per second, in input units of 0..1) -------------------------------
  float throttleRiseRate = 3.0f;
  float throttleFallRate = 6.0f;
  float steerRate = 3.0f;        // towards a held direction
  float steerReturnRate = 5.0f;  // back to centre when released

  // --- Suspension ----------------------------------------------------------------------------
  // Stiffness and damping are per unit of chassis mass, as the raycast vehicle counts them:
  // each wheel pushes with stiffness x compression x mass. 40 gives about 2 Hz of body bounce
  // with the default mass; damping 0.3..0.5 of critical keeps it from rocking at rest.
  float suspensionStiffness = 40.0f;
  float suspensionCompressionDamping = 2.6f;
  float suspensionRelaxationDamping = 3.6f;
  float suspensionRestLength = 0.45f;  // m, connection point to wheel centre, unloaded
  float suspensionTravel = 0.25f;      // m either way from rest
  // N per wheel. The raycast vehicle's own default (6000 N) cannot carry a 4 t truck; this
  // must stay well above mass x g / 4.
  float maxSuspensionForce = 60000.0f;

  // --- Wheels and layout ---------------------------------------------------------------------
  float wheelRadius = 0.5f;
  float trackWidth = 2.0f;        // m between left and right wheel centres
  float wheelbase = 3.6f;         // m between front and rear axles
  float axleOffsetZ = 0.0f;       // m: where the middle between the axles sits, forward positive
  float connectionHeight = 0.3f;  // m above the body origin where the suspension is mounted
  float tireGrip = 1.6f;          // friction coefficient of the tyres on the ground
  // How much of the sideways tyre force rolls the body (1 = all, as a real truck); lower is
  // steadier. The truck is a game truck: it should lean, not tip.
  float rollInfluence = 0.15f;
  float antiRollStiffness = 70000.0f;  // N per m of left/right suspension difference, per axle

  // --- Parking -------------------------------------------------------------------------------
  // Below this speed with no pedal pressed the brakes close in (fully at half of it) and hold
  // the truck, so it stands still on a ramp and does not creep on flat ground.
  float parkHoldKmh = 6.0f;
};

// A copy with every value made usable: non-finite or out-of-range numbers are replaced by
// the default (or the nearest sensible value) with an error line that names the source and
// the field. `source` names where the numbers came from (a data file, a truck).
VehicleTuning sanitized(const VehicleTuning& tuning, std::string_view source);

}  // namespace veh
