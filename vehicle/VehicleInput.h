#pragma once
// The driving controls: sits on the on-screen controls object that the game switches on when
// the player takes the wheel and off for cut scenes and the finish. While it is on, the truck
// is under control and gets, every physics step, the strongest of:
//   - the input axes (`verticalAxis` forward/back, `horizontalAxis` steering; the app feeds
//     them from the keyboard and the gamepad),
//   - the on-screen gas and brake pedals and the handbrake button,
//   - the steering of the control scheme: the arrow buttons, the wheel, or the device's tilt.
// On/off steering (the arrow buttons, and `keySteerAxis`, which the app feeds from the keys
// and the d-pad and which also reach `horizontalAxis`) goes through the truck's steering
// ramp and its lock shrinks with speed (SteeringRamp); the wheel, tilt and the rest of
// `horizontalAxis` (a stick, scripted input) steer directly.
// Only the steering control of the scheme in force is shown. Switched off, it takes control
// away from the truck, which then brakes to a stop.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/HoldButton.h"
#include "vehicle/SteeringWheel.h"
#include "vehicle/VehicleController.h"

namespace veh {

class VehicleInput : public eng::Behaviour {
 public:
  // The truck driven; empty: the one most recently switched on (VehicleController::current).
  eng::Ref<VehicleController> vehicle;

  eng::Ref<HoldButton> gasPedal;
  eng::Ref<HoldButton> brakePedal;
  eng::Ref<HoldButton> handbrakeButton;
  eng::Ref<HoldButton> steerLeftButton;
  eng::Ref<HoldButton> steerRightButton;
  eng::Ref<SteeringWheel> steeringWheel;

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string keySteerAxis = "Steer Keys";
  // Tilt: sideways acceleration (in g) for full lock, and the still zone around level.
  float tiltForFullLock = 0.45f;
  float tiltDeadZone = 0.04f;

  // What this step's inputs came to, for the HUD and tests.
  float throttle() const { return throttle_; }
  float brake() const { return brake_; }
  float steer() const { return steer_; }
  float rampedSteer() const { return ramped_; }  // the on/off steering after its ramp
  // The truck under control now, if any.
  VehicleController* target() const { return target_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void reflect(eng::Reflector& r) override;

 private:
  void acquire();
  void showSchemeControls();
  float analogueSchemeSteer() const;

  eng::Ref<VehicleController> target_;
  float throttle_ = 0.0f, brake_ = 0.0f, steer_ = 0.0f, handbrake_ = 0.0f, ramped_ = 0.0f;
};

}  // namespace veh
