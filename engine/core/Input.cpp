#include "engine/core/Input.h"

#include <cmath>
#include <iterator>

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

void Input::setPointer(int id, glm::vec2 position, bool held) {
  if (id < 0) return;
  Slot& s = slots_[id];
  // A tap that goes down and up between two frames must still count as a press: keep the
  // edge until the next frame has seen it (its release is seen the frame after).
  if (held && !s.lastSetHeld) s.pendingPress = true;
  s.lastSetHeld = held;
  s.now.id = id;
  s.now.position = position;
  s.now.held = held;
}

std::vector<Input::Pointer> Input::pointers() const {
  std::vector<Pointer> out;
  pointers(out);
  return out;
}

void Input::pointers(std::vector<Pointer>& out) const {
  out.clear();
  out.reserve(slots_.size());
  for (const auto& [id, s] : slots_) out.push_back(s.now);
}

void Input::beginFrame() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    Slot& s = it->second;
    Pointer& p = s.now;
    p.pressed = s.pendingPress;
    p.released = !p.held && s.prevHeld;
    s.pendingPress = false;
    s.prevHeld = p.held || p.pressed;
    // A finger is forgotten once its release was seen; the primary pointer stays.
    const bool idle = !p.held && !p.pressed && !p.released && !s.lastSetHeld;
    it = idle && it->first != kPrimary ? slots_.erase(it) : std::next(it);
  }
}

void Input::endFrame() {
  down_.clear();
  // Zeroed rather than emptied: the same few axes are fed every frame, and a zero reads as
  // nothing fed.
  for (auto& [name, value] : fed_) value = 0.0f;
}

}  // namespace eng
