#include "vehicle/VehicleInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "vehicle/ControlScheme.h"

namespace veh {

namespace {

float strongest(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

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
  std::shared_ptr<VehicleController> want = vehicle.lock();
  if (!want) want = VehicleController::current();
  if (want && !want->isActiveAndEnabled()) want = nullptr;
  VehicleController* now = target_.get();
  if (want.get() == now) return;
  if (now) {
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
  throttle_ = brake_ = steer_ = handbrake_ = 0.0f;
  if (VehicleController* t = target_.get()) {
    t->SetInputs(0, 0, 0, 0);
    t->canControl = false;
  }
  target_.reset();
}

float VehicleInput::schemeSteer() const {
  switch (ControlScheme::current().steering()) {
    case Steering::Tilt: {
      if (!eng::Runtime::exists() || !(tiltForFullLock > 0.0f)) return 0.0f;
      const float x = eng::Runtime::current().input().acceleration().x;
      if (!std::isfinite(x) || std::abs(x) <= tiltDeadZone) return 0.0f;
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
  return held(steerRightButton) - held(steerLeftButton);
}

void VehicleInput::FixedUpdate() {
  acquire();
  float axisV = 0.0f, axisH = 0.0f;
  if (eng::Runtime::exists()) {
    const eng::Input& in = eng::Runtime::current().input();
    if (!verticalAxis.empty()) axisV = in.getAxis(verticalAxis);
    if (!horizontalAxis.empty()) axisH = in.getAxis(horizontalAxis);
    handbrake_ = in.key(eng::Key::Space) ? 1.0f : 0.0f;
  }
  throttle_ = std::max(held(gasPedal), std::max(axisV, 0.0f));
  brake_ = std::max(held(brakePedal), std::max(-axisV, 0.0f));
  steer_ = std::clamp(strongest(schemeSteer(), axisH), -1.0f, 1.0f);
  handbrake_ = std::max(handbrake_, held(handbrakeButton));
  if (VehicleController* t = target_.get()) t->SetInputs(throttle_, brake_, steer_, handbrake_);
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
  r.field("tiltForFullLock", tiltForFullLock);
  r.field("tiltDeadZone", tiltDeadZone);
  r.prop("throttle", [this] { return eng::Value(static_cast<double>(throttle_)); });
  r.prop("brake", [this] { return eng::Value(static_cast<double>(brake_)); });
  r.prop("steer", [this] { return eng::Value(static_cast<double>(steer_)); });
}

}  // namespace veh
