#include "engine/core/Input.h"

#include <cmath>

namespace eng {

float Input::getAxis(const std::string& name) const {
  if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
  auto it = fed_.find(name);
  return it == fed_.end() ? 0.0f : it->second;
}

void Input::feedAxis(const std::string& name, float value) {
  if (!std::isfinite(value)) return;
  value = value < -1 ? -1 : (value > 1 ? 1 : value);
  auto& v = fed_[name];
  if (std::abs(value) > std::abs(v)) v = value;
}

void Input::setAxisOverride(const std::string& name, float value) {
  if (!std::isfinite(value)) value = 0;
  overrides_[name] = value < -1 ? -1 : (value > 1 ? 1 : value);
}

void Input::clearAxisOverride(const std::string& name) { overrides_.erase(name); }

void Input::setKey(Key k, bool held) {
  if (held) {
    if (!held_.count(k)) down_.insert(k);
    held_.insert(k);
  } else {
    held_.erase(k);
  }
}

void Input::setPointer(glm::vec2 position, bool held) {
  // A tap that goes down and up between two frames must still count as a press: keep the
  // edge until the next frame has seen it (its release is seen the frame after).
  if (held && !lastSetHeld_) pendingPress_ = true;
  lastSetHeld_ = held;
  pointer_.position = position;
  pointer_.held = held;
}

void Input::beginFrame() {
  pointer_.pressed = pendingPress_;
  pointer_.released = !pointer_.held && prevHeld_;
  pendingPress_ = false;
  prevHeld_ = pointer_.held || pointer_.pressed;
}

void Input::endFrame() {
  down_.clear();
  // Zeroed rather than emptied: the same few axes are fed every frame, and a zero reads as
  // nothing fed.
  for (auto& [name, value] : fed_) value = 0.0f;
}

}  // namespace eng
