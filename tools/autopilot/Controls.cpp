/*
 * Turns pedal, steering and stick values into held axis overrides, kept within range. Driving and
 * walking exclude each other: starting one clears the other's axes, so no stale input stays held.
 */
#include "tools/autopilot/Controls.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

namespace {
// NaN would pass through std::clamp, so it becomes 0, and so does an infinity.
float clamp1(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }
}  // namespace

void Controls::drive(float pedal, float steer) {
  if (walking_) {
    input_.clearAxisOverride(axis::kStickX);
    input_.clearAxisOverride(axis::kStickY);
    walking_ = false;
    stick_ = glm::vec2(0.0f);
  }
  pedal_ = clamp1(pedal);
  steer_ = clamp1(steer);
  input_.setAxisOverride(axis::kDriveVertical, pedal_);
  input_.setAxisOverride(axis::kDriveHorizontal, steer_);
  driving_ = true;
}

void Controls::walk(glm::vec2 stick) {
  if (driving_) {
    input_.clearAxisOverride(axis::kDriveVertical);
    input_.clearAxisOverride(axis::kDriveHorizontal);
    driving_ = false;
    pedal_ = steer_ = 0.0f;
  }
  stick_ = {clamp1(stick.x), clamp1(stick.y)};
  const float len = std::hypot(stick_.x, stick_.y);
  // Shortens a stick outside the unit circle without turning it: (1, 1) becomes about (0.71,
  // 0.71).
  if (len > 1.0f) stick_ /= len;
  input_.setAxisOverride(axis::kStickX, stick_.x);
  input_.setAxisOverride(axis::kStickY, stick_.y);
  walking_ = true;
}

// Clears all four axes whatever the flags say, so calling it twice does no harm.
void Controls::releaseAll() {
  for (const char* name :
       {axis::kDriveVertical, axis::kDriveHorizontal, axis::kStickX, axis::kStickY})
    input_.clearAxisOverride(name);
  pedal_ = steer_ = 0.0f;
  stick_ = glm::vec2(0.0f);
  driving_ = walking_ = false;
}

}  // namespace autopilot
