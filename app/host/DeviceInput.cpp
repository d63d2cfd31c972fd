#include "app/host/DeviceInput.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Input.h"

namespace app {

namespace {

bool down(const ButtonState& b) { return b.held || b.pressed; }

float strongest(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

struct KeyPair {
  Key from;
  eng::Key to;
};
constexpr KeyPair kKeys[] = {
    {Key::W, eng::Key::W},           {Key::A, eng::Key::A},         {Key::S, eng::Key::S},
    {Key::D, eng::Key::D},           {Key::Up, eng::Key::Up},       {Key::Down, eng::Key::Down},
    {Key::Left, eng::Key::Left},     {Key::Right, eng::Key::Right}, {Key::Space, eng::Key::Space},
    {Key::Escape, eng::Key::Escape}, {Key::F11, eng::Key::F11},     {Key::Enter, eng::Key::Enter},
    {Key::H, eng::Key::H},           {Key::C, eng::Key::C},
};

}  // namespace

void DeviceInput::apply(const PlatformEvents& input, eng::Input& in, float realDt,
                        bool gameGetsPointer, bool gameGetsDevices) {
  for (size_t i = 0; i < kKeyCount; ++i) {
    if (!down(input.keys[i])) swallowed_[i] = false;
    if (!gameGetsDevices && down(input.keys[i])) swallowed_[i] = true;
  }
  PlatformEvents ev = gameGetsDevices ? input : PlatformEvents{};
  for (size_t i = 0; i < kKeyCount; ++i)
    if (swallowed_[i]) ev.keys[i] = {};
  gameGetsPointer = gameGetsPointer && gameGetsDevices;
  const GamepadState& pad = ev.gamepad;
  auto padDown = [&](GamepadButton b) { return pad.connected && down(pad.button(b)); };

  for (const auto& k : kKeys) {
    bool held = down(ev.key(k.from));
    if (k.to == eng::Key::Space) held = held || padDown(GamepadButton::B);
    if (k.to == eng::Key::Enter) held = held || padDown(GamepadButton::A);
    if (k.to == eng::Key::H) held = held || padDown(GamepadButton::X);
    if (k.to == eng::Key::C) held = held || padDown(GamepadButton::Y);
    if (k.to == eng::Key::Escape)
      held = held || padDown(GamepadButton::Start) || padDown(GamepadButton::Back);
    in.setKey(k.to, held);
  }

  auto key = [&](Key k) { return down(ev.key(k)) ? 1.0f : 0.0f; };
  float keysH =
      std::clamp(key(Key::D) + key(Key::Right) - key(Key::A) - key(Key::Left), -1.0f, 1.0f);
  float keysV = std::clamp(key(Key::W) + key(Key::Up) - key(Key::S) - key(Key::Down), -1.0f, 1.0f);
  float padH = 0.0f, padV = 0.0f, dpadH = 0.0f;
  if (pad.connected) {
    dpadH = (padDown(GamepadButton::DpadRight) ? 1.0f : 0.0f) -
            (padDown(GamepadButton::DpadLeft) ? 1.0f : 0.0f);
    float dpadV = (padDown(GamepadButton::DpadUp) ? 1.0f : 0.0f) -
                  (padDown(GamepadButton::DpadDown) ? 1.0f : 0.0f);
    padH = strongest(pad.axis(GamepadAxis::LeftX), dpadH);
    padV = strongest(-pad.axis(GamepadAxis::LeftY), dpadV);
    // The pedals, for the driving controls (which take them only while the player drives).
    in.feedAxis("Throttle", pad.axis(GamepadAxis::TriggerRight));
    in.feedAxis("Brake", pad.axis(GamepadAxis::TriggerLeft));
    in.feedAxis("Drag X", pad.axis(GamepadAxis::RightX) * 0.5f);
    in.feedAxis("Drag Y", -pad.axis(GamepadAxis::RightY) * 0.5f);
  }
  in.feedAxis("Horizontal", keysH);
  in.feedAxis("Horizontal", padH);
  in.feedAxis("Vertical", keysV);
  in.feedAxis("Steer Keys", strongest(keysH, dpadH));  // on/off steering, which the truck ramps
  in.feedAxis("Vertical", padV);

  if (gameGetsPointer) {
    in.setPointer(ev.pointer.position, down(ev.pointer.button));
  } else {
    // Far outside every control, so a press the game held is let go without a click.
    in.setPointer(glm::vec2(-1e6f), false);
  }
  applyFingers(ev, in, gameGetsPointer);

  if (ev.hasAccelerometer) {
    tilt_ = ev.acceleration / kGravity;
  } else {
    // A virtual phone held in landscape: leaning it right tips gravity towards +x.
    const float stick = pad.connected ? pad.axis(GamepadAxis::LeftX) : 0.0f;
    const float target = strongest(keysH, stick);
    const float step = kLeanPerSecond * std::max(realDt, 0.0f);
    if (stick != 0.0f && std::abs(stick) >= std::abs(keysH)) {
      lean_ = stick;  // a stick is already analogue
    } else {
      lean_ += std::clamp(target - lean_, -step, step);
    }
    float a = lean_ * kMaxLeanRadians;
    tilt_ = {std::sin(a), -std::cos(a), 0.0f};
  }
  in.setAcceleration(tilt_);
}

// The first finger is pointer 0 (with the mouse); the others get pointers of their own.
void DeviceInput::applyFingers(const PlatformEvents& ev, eng::Input& in, bool gameGetsPointer) {
  const glm::vec2 away(-1e6f);  // outside every control: a release there never clicks
  std::set<int64_t> present;
  for (const TouchPoint& t : ev.touches) {
    if (t.primary) continue;
    present.insert(t.id);
    const bool held = down(t.state) && !t.state.released;
    auto known = fingers_.find(t.id);
    if (!gameGetsPointer || swallowedFingers_.count(t.id)) {
      if (known != fingers_.end()) {
        in.setPointer(known->second, away, false);
        fingers_.erase(known);
      }
      if (held) {
        swallowedFingers_.insert(t.id);
      } else {
        swallowedFingers_.erase(t.id);
      }
      continue;
    }
    if (known == fingers_.end()) {
      if (!held && !t.state.pressed) continue;
      // Not an id whose release the game has yet to see, or that release would be lost.
      std::set<int> used;
      for (const auto& [finger, pointer] : fingers_) used.insert(pointer);
      for (const auto& p : in.pointers()) used.insert(p.id);
      int id = 1;
      while (used.count(id)) ++id;
      known = fingers_.emplace(t.id, id).first;
    }
    // A tap within one frame shows as pressed and released: down now, up next frame.
    in.setPointer(known->second, t.position, true);
    if (!held) {
      in.setPointer(known->second, t.position, false);
      fingers_.erase(known);
    }
  }
  // A finger the window stopped reporting without a lift (focus lost) lets go.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    if (present.count(it->first)) {
      ++it;
      continue;
    }
    in.setPointer(it->second, away, false);
    it = fingers_.erase(it);
  }
  std::erase_if(swallowedFingers_, [&](int64_t f) { return !present.count(f); });
}

}  // namespace app
