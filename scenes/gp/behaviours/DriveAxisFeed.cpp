/*
 * Merges two pedal axes and a steering axis into the two signed axes, feeding only values that are
 * not zero.
 */
#include "scenes/gp/behaviours/DriveAxisFeed.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace scenes::gp {

void DriveAxisFeed::FixedUpdate() {
  if (!eng::Runtime::exists()) return;
  auto& in = eng::Runtime::current().input();
  // Each pedal is clamped before the subtraction, so throttle 1 with brake 0.4 gives 0.6, and
  // equal pedals cancel to 0.
  const float pedals = std::clamp(in.getAxis(throttleAxis), 0.0f, 1.0f) -
                       std::clamp(in.getAxis(brakeAxis), 0.0f, 1.0f);
  const float steer = std::clamp(in.getAxis(steerAxis), -1.0f, 1.0f);
  if (pedals != 0.0f) in.feedAxis(verticalAxis, pedals);
  if (steer != 0.0f) in.feedAxis(horizontalAxis, steer);
}

void DriveAxisFeed::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("throttleAxis", throttleAxis);
  r.field("brakeAxis", brakeAxis);
  r.field("steerAxis", steerAxis);
  r.field("verticalAxis", verticalAxis);
  r.field("horizontalAxis", horizontalAxis);
}

}  // namespace scenes::gp
