/*
 * Checks a truck's tuning against one table of bounds and returns a corrected copy. A single loop
 * reaches the fields through member pointers, clamping or defaulting bad values; a second check
 * then compares the suspension force with the mass. That order matters, because the second check
 * needs a mass that is already finite and in range. Nothing is rejected: each correction is logged
 * and the caller gets usable numbers.
 */
#include "vehicle/VehicleTuning.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace veh {

namespace {

// One row per float field, both bounds inclusive. A new float in VehicleTuning needs a row here,
// or it passes through unchecked.
struct Range {
  const char* name;
  float VehicleTuning::*field;
  float min;
  float max;
};

// Bounds outside which a truck stops being drivable (or Bullet stops being stable).
constexpr Range kRanges[] = {
    {"mass", &VehicleTuning::mass, 100.0f, 20000.0f},
    {"engineTorque", &VehicleTuning::engineTorque, 0.0f, 100000.0f},
    {"topSpeedKmh", &VehicleTuning::topSpeedKmh, 1.0f, 300.0f},
    {"reverseTopSpeedKmh", &VehicleTuning::reverseTopSpeedKmh, 1.0f, 100.0f},
    {"reverseTorqueFactor", &VehicleTuning::reverseTorqueFactor, 0.0f, 1.0f},
    {"brakeForce", &VehicleTuning::brakeForce, 0.0f, 500000.0f},
    {"handbrakeForce", &VehicleTuning::handbrakeForce, 0.0f, 500000.0f},
    {"engineBrakeForce", &VehicleTuning::engineBrakeForce, 0.0f, 100000.0f},
    {"dragCoefficient", &VehicleTuning::dragCoefficient, 0.0f, 100.0f},
    {"directionChangeKmh", &VehicleTuning::directionChangeKmh, 0.0f, 20.0f},
    {"directionChangeDelay", &VehicleTuning::directionChangeDelay, 0.0f, 5.0f},
    {"steerAngleDeg", &VehicleTuning::steerAngleDeg, 0.0f, 60.0f},
    {"highSpeedSteerFactor", &VehicleTuning::highSpeedSteerFactor, 0.0f, 1.0f},
    {"steerRampSeconds", &VehicleTuning::steerRampSeconds, 0.0f, 10.0f},
    {"steerReturnSeconds", &VehicleTuning::steerReturnSeconds, 0.0f, 10.0f},
    {"keySteerLockAtSpeed", &VehicleTuning::keySteerLockAtSpeed, 0.05f, 1.0f},
    {"keySteerLockKmh", &VehicleTuning::keySteerLockKmh, 1.0f, 300.0f},
    {"throttleRiseRate", &VehicleTuning::throttleRiseRate, 0.1f, 1000.0f},
    {"throttleFallRate", &VehicleTuning::throttleFallRate, 0.1f, 1000.0f},
    {"steerRate", &VehicleTuning::steerRate, 0.1f, 1000.0f},
    {"steerReturnRate", &VehicleTuning::steerReturnRate, 0.1f, 1000.0f},
    {"suspensionStiffness", &VehicleTuning::suspensionStiffness, 1.0f, 1000.0f},
    {"suspensionCompressionDamping", &VehicleTuning::suspensionCompressionDamping, 0.0f, 100.0f},
    {"suspensionRelaxationDamping", &VehicleTuning::suspensionRelaxationDamping, 0.0f, 100.0f},
    {"suspensionRestLength", &VehicleTuning::suspensionRestLength, 0.05f, 3.0f},
    {"suspensionTravel", &VehicleTuning::suspensionTravel, 0.01f, 2.0f},
    {"maxSuspensionForce", &VehicleTuning::maxSuspensionForce, 1000.0f, 1.0e7f},
    {"wheelRadius", &VehicleTuning::wheelRadius, 0.1f, 2.0f},
    {"trackWidth", &VehicleTuning::trackWidth, 0.5f, 5.0f},
    {"wheelbase", &VehicleTuning::wheelbase, 0.5f, 15.0f},
    {"axleOffsetZ", &VehicleTuning::axleOffsetZ, -5.0f, 5.0f},
    {"connectionHeight", &VehicleTuning::connectionHeight, -2.0f, 3.0f},
    {"tireGrip", &VehicleTuning::tireGrip, 0.05f, 20.0f},
    {"rollInfluence", &VehicleTuning::rollInfluence, 0.0f, 1.0f},
    {"antiRollStiffness", &VehicleTuning::antiRollStiffness, 0.0f, 1.0e7f},
    {"parkHoldKmh", &VehicleTuning::parkHoldKmh, 0.0f, 20.0f},
};

}  // namespace

VehicleTuning sanitized(const VehicleTuning& tuning, std::string_view source) {
  const VehicleTuning defaults;
  VehicleTuning out = tuning;
  for (const Range& r : kRanges) {
    // A reference into the copy, so the correction below lands in the result and the caller's
    // tuning stays as it was.
    float& v = out.*(r.field);
    if (std::isfinite(v) && v >= r.min && v <= r.max) continue;
    // Finite values go to the nearer bound, others to the default: a mass of 50 becomes 100, 25000
    // becomes 20000 and NaN becomes 4000.
    const float fixed = std::isfinite(v) ? (v < r.min ? r.min : r.max) : defaults.*(r.field);
    eng::Log::error(std::string(source) + ": vehicle tuning field '" + r.name + "' is " +
                    std::to_string(v) + ", outside " + std::to_string(r.min) + ".." +
                    std::to_string(r.max) + "; using " + std::to_string(fixed));
    v = fixed;
  }
  // The springs must be able to carry the truck, or it sits on its belly and drags.
  const float weightPerWheel = out.mass * 9.81f / 4.0f;
  // At 4000 kg each wheel carries 9810 N, so a limit under 19620 N is raised to 39240 N. Going to
  // four times the weight, not two, keeps the result clear of this threshold. Even at the largest
  // mass, 20000 kg, that is 196200 N, well inside the table's range.
  if (out.maxSuspensionForce < 2.0f * weightPerWheel) {
    const float fixed = 4.0f * weightPerWheel;
    eng::Log::error(std::string(source) + ": vehicle tuning field 'maxSuspensionForce' (" +
                    std::to_string(out.maxSuspensionForce) + " N) cannot carry " +
                    std::to_string(out.mass) + " kg; using " + std::to_string(fixed));
    out.maxSuspensionForce = fixed;
  }
  // Passing the result in again changes nothing and logs nothing, which suits VehicleController:
  // it stores the result back into its own tuning and sanitizes that at the next rebuild.
  return out;
}

}  // namespace veh
