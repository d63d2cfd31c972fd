#pragma once
// How the player steers: by tilting the device, with an on-screen wheel, or (both switches
// off) with the on-screen arrow buttons. One setting for the whole run: it lives with the
// runtime, so it outlives every scene change, and it is never written to the preferences -
// a new run starts with the arrow buttons. If both switches are on, tilt wins.

namespace veh {

enum class Steering { Buttons, Wheel, Tilt };

class ControlScheme {
 public:
  bool tiltSteering = false;
  bool wheelSteering = false;

  // The setting of the running game (made on first use); outside a runtime, one shared copy.
  static ControlScheme& current();

  void set(bool tilt, bool wheel) {
    tiltSteering = tilt;
    wheelSteering = wheel;
  }
  Steering steering() const {
    if (tiltSteering) return Steering::Tilt;
    return wheelSteering ? Steering::Wheel : Steering::Buttons;
  }
};

}  // namespace veh
