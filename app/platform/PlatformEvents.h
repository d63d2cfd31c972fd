#pragma once
// What the window saw during one frame, as plain data. The engine's input layer reads this
// and never touches SDL; tests can fill one by hand.
//
// Positions are in pixels of the drawable surface (what the renderer draws into), origin at
// the top-left corner, so the UI and the pointer always agree even on high-density screens.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace app {

// Edge and level of one button-like input within a frame. A press and release that both
// land inside one frame show as pressed and released with held false, so quick taps are
// never lost.
struct ButtonState {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

enum class Key : uint8_t {
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  Space,
  Escape,
  F11,
  H,
  Enter,
  C,
  Tab,
  Backspace,
  Delete,
  Home,
  End,
  Count
};
inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

// The primary pointer: the mouse's left button, or the first finger on a touch screen.
struct PointerState {
  glm::vec2 position{0.0f, 0.0f};
  ButtonState button;
  bool fromTouch = false;  // last moved by a finger rather than the mouse
};

struct TouchPoint {
  int64_t id = 0;
  glm::vec2 position{0.0f, 0.0f};
  ButtonState state;
  bool primary = false;  // this finger is also the PointerState
};

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class GamepadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

struct GamepadState {
  bool connected = false;
  // Sticks in [-1, 1] (down and right positive, as SDL reports them), triggers in [0, 1];
  // a small dead zone is already removed.
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
  std::array<ButtonState, static_cast<size_t>(GamepadButton::Count)> buttons{};

  float axis(GamepadAxis a) const { return axes[static_cast<size_t>(a)]; }
  const ButtonState& button(GamepadButton b) const { return buttons[static_cast<size_t>(b)]; }
};

struct PlatformEvents {
  PointerState pointer;
  std::vector<TouchPoint> touches;  // fingers down now or lifted this frame
  float wheel = 0.0f;               // vertical scroll, positive away from the user

  std::array<ButtonState, kKeyCount> keys{};
  const ButtonState& key(Key k) const { return keys[static_cast<size_t>(k)]; }

  GamepadState gamepad;

  // Device tilt in m/s^2 when the device has an accelerometer.
  bool hasAccelerometer = false;
  glm::vec3 acceleration{0.0f, 0.0f, 0.0f};

  std::string text;  // UTF-8 typed this frame

  // Lifecycle: the app turns these into the game's focus and pause calls.
  bool focusGained = false;
  bool focusLost = false;
  bool minimized = false;  // went to the background / was iconified this frame
  bool restored = false;   // came back this frame
  bool hasFocus = true;    // level, after this frame's events
  bool isMinimized = false;

  bool quit = false;
  bool resized = false;
  glm::ivec2 windowSize{0, 0};    // in window units
  glm::ivec2 drawableSize{0, 0};  // in pixels
};

}  // namespace app
