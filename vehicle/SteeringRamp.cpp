/*
 * Limits how far on/off steering may go at a speed and moves it there over time; both functions
 * work from their arguments alone, so the caller keeps the current value between steps.
 */
#include "vehicle/SteeringRamp.h"

#include <algorithm>
#include <cmath>

namespace veh {

float keySteerLock(const VehicleTuning& t, float kmh) {
  if (!std::isfinite(kmh) || !(t.keySteerLockKmh > 0.0f)) return 1.0f;
  const float f = std::clamp(std::abs(kmh) / t.keySteerLockKmh, 0.0f, 1.0f);
  // With keySteerLockAtSpeed 0.4, half of keySteerLockKmh gives 1 + (0.4 - 1) * 0.5 = 0.7.
  return 1.0f + (std::clamp(t.keySteerLockAtSpeed, 0.0f, 1.0f) - 1.0f) * f;
}

float rampSteer(float current, float wanted, const VehicleTuning& t, float dt) {
  auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
  current = unit(current);
  wanted = unit(wanted);
  dt = std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f;
  // At most three legs: back to the centre, across it, out to the held direction.
  for (int leg = 0; leg < 3 && current != wanted; ++leg) {
    const bool crossing = current != 0.0f && wanted != 0.0f && (current > 0.0f) != (wanted > 0.0f);
    const float target = crossing ? 0.0f : wanted;
    const bool outwards = std::abs(target) > std::abs(current);
    const float seconds = outwards ? t.steerRampSeconds : t.steerReturnSeconds;
    const float need = std::abs(target - current) * std::max(seconds, 0.0f);
    // A leg that fits in dt passes its leftover time to the next, so crossing the centre loses
    // none. Here need is above zero, so seconds is too and the division holds.
    if (need > dt) return current + std::copysign(dt / seconds, target - current);
    current = target;
    dt -= need;
  }
  return current;
}

}  // namespace veh
