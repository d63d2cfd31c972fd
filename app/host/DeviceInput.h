#pragma once
// The window's devices as the game's input: keys, the pointer, a gamepad and tilt.
//
//   keys         W A S D, arrows, Space, Esc, F11, Enter, H (horn), C (camera view), as
//                held keys (a key pressed and released inside one frame still counts for
//                that frame)
//   "Horizontal" D/Right minus A/Left, the gamepad's left stick or d-pad
//   "Vertical"   W/Up minus S/Down, the left stick (up positive) or d-pad
//   "Steer Keys" the steering keys and the d-pad alone: the truck ramps on/off steering
//   "Throttle"   the right trigger; "Brake" the left trigger
//   "Drag X/Y"   the gamepad's right stick: looking around, as a finger drag would
//   gamepad      B is Space (handbrake), A is Enter, X is H, Y is C, Start and Back are Esc
//   pointers     pointer 0 is the mouse or the first finger, held || pressed so quick taps
//                are not lost; every further finger is a pointer of its own (ids from 1,
//                the lowest free one when it lands, kept until it lifts)
//   tilt         the accelerometer in g; without one, the left stick or the steering keys
//                lean a virtual phone (eased, so keys steer as smoothly as a wrist would)

#include <array>
#include <cstdint>
#include <map>
#include <set>

#include <glm/vec3.hpp>

#include "app/platform/PlatformEvents.h"

namespace eng {
class Input;
}

namespace app {

class DeviceInput {
 public:
  static constexpr float kGravity = 9.80665f;     // m/s^2 per g
  static constexpr float kMaxLeanRadians = 0.6f;  // a full virtual lean, about 34 degrees
  static constexpr float kLeanPerSecond = 4.0f;   // how fast keys lean the virtual phone

  // Feeds one frame to the engine; call before the runtime's frame. gameGetsPointer false
  // (an ad holds it) lifts the game's pointer away from every control; gameGetsDevices false
  // (a full-screen ad is up) gives the game nothing at all, and a key held then reaches the
  // game only once it was let go, so the back key that closed an ad does not also pause.
  void apply(const PlatformEvents& ev, eng::Input& in, float realDt, bool gameGetsPointer = true,
             bool gameGetsDevices = true);

  glm::vec3 tilt() const { return tilt_; }

 private:
  void applyFingers(const PlatformEvents& ev, eng::Input& in, bool gameGetsPointer);

  std::map<int64_t, int> fingers_;      // SDL finger id -> pointer id
  std::set<int64_t> swallowedFingers_;  // down while an ad held the pointer: ignored till lifted
  std::array<bool, kKeyCount> swallowed_{};
  float lean_ = 0.0f;  // -1..1 of the full virtual lean
  glm::vec3 tilt_{0.0f, -1.0f, 0.0f};
};

}  // namespace app
