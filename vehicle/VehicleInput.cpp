/*
 * Turns pedals, keys, axes and the steering scheme into throttle, brake, steer and handbrake, and
 * hands them to one truck each physics step. FixedUpdate first settles through acquire which truck
 * is driven, then reads the inputs, ramps the on/off steering and calls SetInputs. The held truck
 * and its canControl change together: on when it is taken, off with zeroed inputs when it is let
 * go.
 */
#include "vehicle/VehicleInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "vehicle/ControlScheme.h"
#include "vehicle/SteeringRamp.h"

namespace veh {

namespace {

// Compares magnitudes but keeps the sign; on a tie the first argument wins, so strongest(-1, 1) is
// -1.
float strongest(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

// A missing or hidden button counts as 0, so one hidden while pressed cannot keep acting.
float held(const eng::Ref<HoldButton>& b) {
  const HoldButton* p = b.get();
  return p && p->isActiveAndEnabled() ? p->value() : 0.0f;
}

void setShown(eng::Behaviour* control, bool shown) {
  if (control && control->hasGameObject() && control->gameObject().activeSelf() != shown) {
    control->gameObject().SetActive(shown);
  }
}

}  // namespace

void VehicleInput::acquire() {
  // An assigned truck that exists but is switched off gives no target at all; current() is asked
  // only when none is assigned.
  std::shared_ptr<VehicleController> want = vehicle.lock();
  if (!want) want = VehicleController::current();
  if (want && !want->isActiveAndEnabled()) want = nullptr;
  VehicleController* now = target_.get();
  if (want.get() == now) return;
  if (now) {
    // Inputs hold until the next SetInputs, so the old truck must be zeroed before it is left.
    now->SetInputs(0, 0, 0, 0);
    now->canControl = false;
  }
  target_ = want;
  if (want) want->canControl = true;
}

void VehicleInput::OnEnable() {
  showSchemeControls();
  acquire();
}

void VehicleInput::OnDisable() {
  throttle_ = brake_ = steer_ = handbrake_ = ramped_ = 0.0f;
  if (VehicleController* t = target_.get()) {
    t->SetInputs(0, 0, 0, 0);
    t->canControl = false;
  }
  // Forgetting the truck makes the next acquire see a change and switch canControl on again.
  target_.reset();
}

// The wheel or tilt, whichever the scheme shows; 0 under the arrow buttons.
float VehicleInput::analogueSchemeSteer() const {
  switch (ControlScheme::current().steering()) {
    case Steering::Tilt: {
      if (!eng::Runtime::exists() || !(tiltForFullLock > 0.0f)) return 0.0f;
      const float x = eng::Runtime::current().input().acceleration().x;
      if (!std::isfinite(x) || std::abs(x) <= tiltDeadZone) return 0.0f;
      // Measured from the edge of the dead zone, so steering starts at 0 without a jump: with 0.45
      // and 0.04, a tilt of 0.245 gives 0.205 / 0.41 = 0.5.
      const float beyond = std::abs(x) - tiltDeadZone;
      return std::copysign(std::min(1.0f, beyond / (tiltForFullLock - tiltDeadZone)), x);
    }
    case Steering::Wheel: {
      const SteeringWheel* w = steeringWheel.get();
      return w && w->isActiveAndEnabled() ? w->value() : 0.0f;
    }
    case Steering::Buttons:
      break;
  }
  return 0.0f;
}

void VehicleInput::FixedUpdate() {
  acquire();
  float axisV = 0.0f, axisH = 0.0f, keys = 0.0f;
  if (eng::Runtime::exists()) {
    const eng::Input& in = eng::Runtime::current().input();
    if (!verticalAxis.empty()) axisV = in.getAxis(verticalAxis);
    if (!horizontalAxis.empty()) axisH = in.getAxis(horizontalAxis);
    if (!keySteerAxis.empty()) keys = in.getAxis(keySteerAxis);
    handbrake_ = in.key(eng::Key::Space) ? 1.0f : 0.0f;
  }
  // The vertical axis splits by sign: -0.6 gives no throttle and 0.6 brake.
  throttle_ = std::max(held(gasPedal), std::max(axisV, 0.0f));
  brake_ = std::max(held(brakePedal), std::max(-axisV, 0.0f));

  // The keys reach the horizontal axis too; there they are not analogue input.
  if (keys != 0.0f && std::abs(axisH) <= std::abs(keys)) axisH = 0.0f;
  float onOff = keys;
  // Both arrows held cancel out to 0.
  if (ControlScheme::current().steering() == Steering::Buttons)
    onOff = strongest(onOff, held(steerRightButton) - held(steerLeftButton));
  VehicleController* t = target_.get();
  if (t) {
    // The lock scales the ramp's goal, not its result, so a held key settles at a smaller angle at
    // speed.
    const float lock = keySteerLock(t->tuning, t->speed());
    ramped_ = rampSteer(ramped_, onOff * lock, t->tuning,
                        static_cast<float>(eng::Time::fixedDeltaTime()));
  } else {
    // Without a truck there is no tuning to ramp by; the next one starts from centre.
    ramped_ = 0.0f;
  }
  steer_ = std::clamp(strongest(ramped_, strongest(analogueSchemeSteer(), axisH)), -1.0f, 1.0f);
  handbrake_ = std::max(handbrake_, held(handbrakeButton));
  if (t) t->SetInputs(throttle_, brake_, steer_, handbrake_);
}

void VehicleInput::Update() { showSchemeControls(); }

// The scheme can change while the controls are up (the pause panel's buttons).
void VehicleInput::showSchemeControls() {
  const Steering s = ControlScheme::current().steering();
  setShown(steerLeftButton.get(), s == Steering::Buttons);
  setShown(steerRightButton.get(), s == Steering::Buttons);
  setShown(steeringWheel.get(), s == Steering::Wheel);
}

void VehicleInput::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("horizontalAxis", horizontalAxis);
  r.field("verticalAxis", verticalAxis);
  r.field("keySteerAxis", keySteerAxis);
  r.field("gasPedal", gasPedal);
  r.field("brakePedal", brakePedal);
  r.field("handbrakeButton", handbrakeButton);
  r.field("steerLeftButton", steerLeftButton);
  r.field("steerRightButton", steerRightButton);
  r.field("steeringWheel", steeringWheel);
  r.field("tiltForFullLock", tiltForFullLock);
  r.field("tiltDeadZone", tiltDeadZone);
  r.prop("throttle", [this] { return eng::Value(static_cast<double>(throttle_)); });
  r.prop("brake", [this] { return eng::Value(static_cast<double>(brake_)); });
  r.prop("steer", [this] { return eng::Value(static_cast<double>(steer_)); });
  r.prop("rampedSteer", [this] { return eng::Value(static_cast<double>(ramped_)); });
}

}  // namespace veh
