/*
 * Converts the movement of a held finger into two axis values, and falls back to named source axes
 * when no finger is down. The pointer callbacks set value_, Horizontal and Vertical choose between
 * it and the sources, and Update feeds the non-zero results to the output axes.
 */
#include "engine/ui/TouchDragInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace eng {

void TouchDragInput::OnPointerDown(const PointerEventData&) {
  dragging_ = true;
  value_ = glm::vec2(0.0f);  // the first frame of a touch has no movement yet
}

void TouchDragInput::OnPointerDrag(const PointerEventData& e) {
  // stop clears this flag on disable too, so later drags of the same press do nothing until a new
  // press begins.
  if (!dragging_) return;
  float s = std::isfinite(sensitivity) ? sensitivity : 0.0f;
  glm::vec2 v(e.delta.x * s, -e.delta.y * s);  // canvas y runs down; up is positive
  // At sensitivity 0.02 a delta of (30, -80) scales to (0.6, 1.6) and ends as (0.6, 1). The finite
  // test is needed because clamp lets NaN through.
  auto axis = [](float a) { return std::isfinite(a) ? std::clamp(a, -1.0f, 1.0f) : 0.0f; };
  value_ = {axis(v.x), axis(v.y)};
}

namespace {
float sourceAxis(const Behaviour& b, const std::string& name) {
  if (name.empty() || !b.isActiveAndEnabled() || !Runtime::exists()) return 0.0f;
  return Runtime::current().input().getAxis(name);
}
}  // namespace

float TouchDragInput::Horizontal() const {
  return dragging_ ? value_.x : sourceAxis(*this, sourceHorizontal);
}

float TouchDragInput::Vertical() const {
  return dragging_ ? value_.y : sourceAxis(*this, sourceVertical);
}

void TouchDragInput::stop() {
  dragging_ = false;
  value_ = glm::vec2(0.0f);
}

void TouchDragInput::Update() {
  float h = Horizontal(), v = Vertical();
  auto& input = Runtime::current().input();
  if (!horizontalAxis.empty() && h != 0.0f) input.feedAxis(horizontalAxis, h);
  if (!verticalAxis.empty() && v != 0.0f) input.feedAxis(verticalAxis, v);
}

void TouchDragInput::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("horizontalAxis", horizontalAxis);
  r.field("verticalAxis", verticalAxis);
  r.field("sensitivity", sensitivity);
  r.field("sourceHorizontal", sourceHorizontal);
  r.field("sourceVertical", sourceVertical);
  r.prop("Horizontal", [this] { return Value(double(Horizontal())); });
  r.prop("Vertical", [this] { return Value(double(Vertical())); });
}

}  // namespace eng
