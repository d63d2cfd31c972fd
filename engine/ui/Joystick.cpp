/*
 * Turns a finger position, a scripted vector or named input axes into one stick value inside the
 * unit circle. follow and setInput mark the stick held and store its value and handle offset;
 * release clears them, and Direction then reads the source axes on each call. Update places the
 * handle and feeds the value to the output axes.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
glm::vec2 insideUnitCircle(glm::vec2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return glm::vec2(0.0f);
  float len = glm::length(v);
  return len > 1.0f ? v / len : v;
}
}  // namespace

glm::vec2 Joystick::Direction() const {
  if (held_) return value_;
  if ((sourceHorizontal.empty() && sourceVertical.empty()) || !isActiveAndEnabled() ||
      !Runtime::exists())
    return glm::vec2(0.0f);
  const auto& input = Runtime::current().input();
  glm::vec2 v(sourceHorizontal.empty() ? 0.0f : input.getAxis(sourceHorizontal),
              sourceVertical.empty() ? 0.0f : input.getAxis(sourceVertical));
  return insideUnitCircle(v);
}

glm::vec2 Joystick::handleOffset() const {
  if (held_) return offset_;
  glm::vec2 d = Direction();
  return glm::vec2(d.x, -d.y) * radius();
}

float Joystick::radius() const {
  auto rt = hasGameObject() ? gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rt) return 0.0f;
  glm::vec2 size = rt->rect().size();
  float range = std::isfinite(handleRange) ? std::max(handleRange, 0.0f) : 0.0f;
  return 0.5f * std::min(size.x, size.y) * range;
}

void Joystick::follow(glm::vec2 canvasPoint) {
  auto rt = hasGameObject() ? gameObject().GetComponent<RectTransform>() : nullptr;
  float r = radius();
  // Without a pad of positive size there is nothing to divide by; the negated test also catches
  // NaN.
  if (!rt || !(r > 0.0f)) return release();
  held_ = true;
  glm::vec2 n = insideUnitCircle((canvasPoint - rt->rect().center()) / r);
  // Taken before the dead zone applies, so the handle still follows the finger while the value
  // reads zero.
  offset_ = n * r;
  n.y = -n.y;  // canvas y runs down; up on the stick is forward
  float dz = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.95f) : 0.0f;
  float len = glm::length(n);
  // With a dead zone of 0.1, a push of 0.55 gives (0.55 - 0.1) / 0.9 = 0.5 and a full push gives
  // 1. The <= also avoids dividing by a zero length at the centre.
  value_ = len <= dz ? glm::vec2(0.0f) : n / len * ((len - dz) / (1.0f - dz));
  moveHandle();
}

void Joystick::setInput(glm::vec2 v) {
  held_ = true;
  value_ = insideUnitCircle(v);
  offset_ = glm::vec2(value_.x, -value_.y) * radius();
  moveHandle();
}

void Joystick::release() {
  held_ = false;
  value_ = glm::vec2(0.0f);
  offset_ = glm::vec2(0.0f);
  // held_ is already false, so the handle goes where the source axes put it, or to the centre if
  // they give nothing.
  moveHandle();
}

void Joystick::moveHandle() {
  if (auto* h = handle.get()) h->anchoredPosition = handleOffset();
}

void Joystick::Update() {
  glm::vec2 d = Direction();
  moveHandle();
  auto& input = Runtime::current().input();
  if (!horizontalAxis.empty() && d.x != 0.0f) input.feedAxis(horizontalAxis, d.x);
  if (!verticalAxis.empty() && d.y != 0.0f) input.feedAxis(verticalAxis, d.y);
}

void Joystick::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("deadZone", deadZone);
  r.field("handleRange", handleRange);
  r.field("horizontalAxis", horizontalAxis);
  r.field("verticalAxis", verticalAxis);
  r.field("sourceHorizontal", sourceHorizontal);
  r.field("sourceVertical", sourceVertical);
  r.prop("Horizontal", [this] { return Value(double(Horizontal())); });
  r.prop("Vertical", [this] { return Value(double(Vertical())); });
  r.op("release", [this] { release(); });
}

}  // namespace eng
