#include "app/host/DeviceInput.h"

#include <algorithm>
#include <cmath>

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
    {Key::H, eng::Key::H},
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
    if (k.to == eng::Key::Escape)
      held = held || padDown(GamepadButton::Start) || padDown(GamepadButton::Back);
    in.setKey(k.to, held);
  }

  auto key = [&](Key k) { return down(ev.key(k)) ? 1.0f : 0.0f; };
  float keysH =
      std::clamp(key(Key::D) + key(Key::Right) - key(Key::A) - key(Key::Left), -1.0f, 1.0f);
  float keysV = std::clamp(key(Key::W) + key(Key::Up) - key(Key::S) - key(Key::Down), -1.0f, 1.0f);
  float padH = 0.0f, padV = 0.0f;
  if (pad.connected) {
    float dpadH = (padDown(GamepadButton::DpadRight) ? 1.0f : 0.0f) -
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
  in.feedAxis("Vertical", padV);

  if (gameGetsPointer) {
    in.setPointer(ev.pointer.position, down(ev.pointer.button));
  } else {
    // Far outside every control, so a press the game held is let go without a click.
    in.setPointer(glm::vec2(-1e6f), false);
  }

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

}  // namespace app
