#include "scenes/gp/data/TruckStats.h"

#include <algorithm>
#include <cmath>

namespace scenes::gp {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kWattsPerHp = 745.7f;
constexpr float kStep = 0.02f;  // the physics step the level runs at
constexpr float kRunSeconds = 120.0f;

// The raycast truck's drive law: the pedal rises at its rate, the engine pushes with its
// torque at the wheel's rim and fades out over the last tenth below top speed, and air drag
// grows with the square of the speed.
float driveForce(const veh::VehicleTuning& t, float throttle, float speed) {
  const float limit = t.topSpeedKmh / 3.6f;
  const float band = std::max(0.1f * limit, 0.01f / 3.6f);
  const float fade = std::clamp((limit - speed) / band, 0.0f, 1.0f);
  return throttle * t.engineTorque / t.wheelRadius * fade;
}

}  // namespace

TruckStats truckStats(const veh::VehicleTuning& t) {
  TruckStats s;
  float throttle = 0.0f, speed = 0.0f;
  for (float time = 0.0f; time < kRunSeconds; time += kStep) {
    throttle = std::min(1.0f, throttle + t.throttleRiseRate * kStep);
    const float pull = driveForce(t, throttle, speed) - t.dragCoefficient * speed * speed;
    speed = std::max(0.0f, speed + pull / t.mass * kStep);
    if (s.zeroTo50Seconds == 0.0f && speed * 3.6f >= 50.0f) s.zeroTo50Seconds = time + kStep;
  }
  s.topSpeedKmh = speed * 3.6f;
  // The push is full up to nine tenths of top speed, so that is where the power peaks.
  s.powerHp = static_cast<int>(
      std::lround(t.engineTorque / t.wheelRadius * 0.9f * t.topSpeedKmh / 3.6f / kWattsPerHp));
  // Each wheel's spring pushes stiffness x compression x the truck's mass: the rated cargo
  // settles the body by a quarter of the springs' travel, so a loaded truck still rides level.
  const float sag = 0.25f * t.suspensionTravel;
  s.loadTonnes = 4.0f * t.suspensionStiffness * t.mass * sag / kGravity / 1000.0f;
  return s;
}

}  // namespace scenes::gp
