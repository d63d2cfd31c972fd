/*
 * Turns a finger's movement around the rect's centre into a wheel angle. Drags add the change
 * since the last event, while setInput sets the angle outright. Update springs the angle back once
 * neither hold is left, then hands it to the image.
 */
#include "vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace veh {

namespace {
constexpr float kDegrees = 57.2957795f;
}

bool SteeringWheel::pointerAngle(glm::vec2 p, float& degrees) const {
  auto rt = hasGameObject() ? gameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!rt) return false;
  const glm::vec2 d = p - rt->rect().center();
  if (d.x * d.x + d.y * d.y < 1.0f) return false;  // at the hub the angle means nothing
  degrees = std::atan2(d.y, d.x) * kDegrees;       // canvas y runs down: clockwise grows
  return true;
}

void SteeringWheel::OnPointerDown(const eng::PointerEventData& e) {
  // A press on the hub has no angle, so it grabs nothing and its drags are ignored.
  pointerHeld_ = pointerAngle(e.position, grabAngle_);
}

void SteeringWheel::OnPointerDrag(const eng::PointerEventData& e) {
  if (!pointerHeld_) return;
  float now = 0.0f;
  if (!pointerAngle(e.position, now)) return;
  float delta = now - grabAngle_;
  // The angle jumps at the half turn: going from 179 to -179 gives -358, corrected to 2 degrees
  // clockwise.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  // Follows the finger even at the stop, so turning back takes effect at once.
  grabAngle_ = now;
  angle_ = std::clamp(angle_ + delta, -maxAngle, maxAngle);
}

void SteeringWheel::OnPointerUp(const eng::PointerEventData& e) {
  (void)e;
  // A scripted hold stays on until release().
  pointerHeld_ = false;
}

void SteeringWheel::OnDisable() {
  release();
  angle_ = 0.0f;
}

void SteeringWheel::setInput(float v) {
  scripted_ = true;
  angle_ = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) * maxAngle : 0.0f;
}

void SteeringWheel::release() {
  scripted_ = false;
  pointerHeld_ = false;
}

void SteeringWheel::Update() {
  if (!held()) {
    const float step = returnSpeed * static_cast<float>(eng::Time::unscaledDeltaTime());
    // Clamping at 0 keeps a long step from swinging past the centre.
    angle_ = angle_ > 0.0f ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
  }
  // The thumb sees the wheel turn under it.
  auto image = image_.lock();
  if (!image) image_ = image = gameObject().GetComponent<eng::Image>();
  if (image) image->iconRotation = angle_;
}

void SteeringWheel::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("maxAngle", maxAngle);
  r.field("returnSpeed", returnSpeed);
  r.prop("value", [this] { return eng::Value(static_cast<double>(value())); });
  r.prop("held", [this] { return eng::Value(held()); });
}

}  // namespace veh
