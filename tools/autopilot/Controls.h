#pragma once
// The bot's hands: everything it does goes through the input layer, the way a player's
// keys and sticks reach the game. Driving holds the keyboard axes the driving controls read
// ("Vertical" gas and brake, "Horizontal" steering); walking holds the on-screen stick's
// source axes, as a gamepad stick would.

#include <glm/vec2.hpp>

#include "engine/core/Input.h"

namespace autopilot {

namespace axis {
inline constexpr char kDriveVertical[] = "Vertical";
inline constexpr char kDriveHorizontal[] = "Horizontal";
inline constexpr char kStickX[] = "Joystick X";
inline constexpr char kStickY[] = "Joystick Y";
}  // namespace axis

class Controls {
 public:
  // Lets go of nothing by itself: the owner calls releaseAll() while the input still lives.
  explicit Controls(eng::Input& input) : input_(input) {}
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;

  // pedal: 1 full gas .. -1 full brake (held at a standstill: reverse); steer -1 left .. 1 right.
  void drive(float pedal, float steer);
  // The walking stick, right and forward positive, inside the unit circle.
  void walk(glm::vec2 stick);
  void releaseAll();

  float pedal() const { return pedal_; }
  float steer() const { return steer_; }
  glm::vec2 stick() const { return stick_; }

 private:
  eng::Input& input_;
  float pedal_ = 0.0f, steer_ = 0.0f;
  glm::vec2 stick_{0.0f};
  bool driving_ = false, walking_ = false;
};

}  // namespace autopilot
