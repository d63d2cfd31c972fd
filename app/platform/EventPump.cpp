/*
 * Drains SDL's queue on each poll() into a single PlatformEvents that lives as long as the pump.
 * beginFrame() wipes the one-frame parts (edges, wheel, text, lifecycle flags) and keeps the
 * levels; apply() then folds in the events one by one, finding edges by comparing each with the
 * level left by earlier ones. The mouse and the first finger share one pointer, and all pads share
 * one gamepad state. poll() returns a reference to that same object, so the next call changes what
 * an earlier caller still holds.
 */
#include "app/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace app {
namespace {

// Scancodes, not key symbols: WASD stays under the left hand on every keyboard layout.
std::optional<Key> keyFor(SDL_Scancode code) {
  // A scancode without a case yields nothing and apply() drops the key event; the character it
  // types still arrives through SDL_TEXTINPUT.
  switch (code) {
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;  // the phone's back button
    case SDL_SCANCODE_F11:
      return Key::F11;
    case SDL_SCANCODE_H:
      return Key::H;
    case SDL_SCANCODE_C:
      return Key::C;
    case SDL_SCANCODE_RETURN:
      return Key::Enter;
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadButton> buttonFor(int sdlButton) {
  // SDL numbers its extra buttons after the d-pad, so the first of them, 15, equals Count and is
  // refused here before it could index past the buttons array.
  if (sdlButton < 0 || sdlButton >= static_cast<int>(GamepadButton::Count)) return std::nullopt;
  // Our enumeration follows SDL's order for the buttons every pad has.
  return static_cast<GamepadButton>(sdlButton);
}

// The held check keeps auto-repeat quiet: SDL sends further key-down events while a key stays
// down, and only the first may count as a press.
void press(ButtonState& b) {
  if (!b.held) b.pressed = true;
  b.held = true;
}

// A release without a known press makes no edge, for instance when the key went down before the
// window had focus.
void release(ButtonState& b) {
  if (b.held) b.released = true;
  b.held = false;
}

void clearEdges(ButtonState& b) {
  b.pressed = false;
  b.released = false;
}

// Rescales what lies beyond the dead zone so that output starts at 0 at its rim instead of jumping
// to 0.15. A raw value of 16384 is about 0.5 and gives (0.5 - 0.15) / 0.85, about 0.41; the clamp
// brings -32768, slightly below -1 after the division, back to -1.
float stick(int16_t raw) {
  constexpr float kDeadZone = 0.15f;
  float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  float mag = std::fabs(v);
  if (mag < kDeadZone) return 0.0f;
  return std::copysign((mag - kDeadZone) / (1.0f - kDeadZone), v);
}

// Triggers rest at 0 and have no negative side, so the clamp starts at 0 and no dead zone is cut.
float trigger(int16_t raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f); }

}  // namespace

void EventPump::ControllerCloser::operator()(_SDL_GameController* c) const {
  if (c) SDL_GameControllerClose(c);
}

void EventPump::SensorCloser::operator()(_SDL_Sensor* s) const {
  if (s) SDL_SensorClose(s);
}

EventPump::EventPump(SDL_Window* window, bool openDevicesNow) : window_(window) {
  // Fingers arrive as finger events; SDL's copies of them as mouse events would press the
  // pointer twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The reverse direction: a mouse click must not also turn up as a finger in the touch list.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (openDevicesNow) openDevices();
  refreshSizes();
}

void EventPump::openDevices() {
  if (devicesOpened_) return;
  // Set before the attempts, so a subsystem that fails to start is not tried again by a later
  // call.
  devicesOpened_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    controllerSubsystem_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
  } else {
    eng::Log::info(std::string("Gamepads unavailable: ") + SDL_GetError());
  }
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    sensorSubsystem_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        // Only the first accelerometer is used; if it fails to open, the pointer stays null and
        // hasAccelerometer below reports false.
        accelerometer_.reset(SDL_SensorOpen(i));
        break;
      }
    }
  }
  events_.hasAccelerometer = accelerometer_ != nullptr;
}

// Handles are closed here by hand because members are destroyed only after this body, when their
// subsystems would already have been shut down. Each flag makes sure that only a subsystem this
// pump started is quit.
EventPump::~EventPump() {
  controllers_.clear();
  accelerometer_.reset();
  if (sensorSubsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

const PlatformEvents& EventPump::poll() {
  // Must come before the drain, or it would erase the edges that the new events are about to set.
  beginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) apply(event);
  readAccelerometer();
  return events_;
}

void EventPump::beginFrame() {
  clearEdges(events_.pointer.button);
  for (auto& k : events_.keys) clearEdges(k);
  for (auto& b : events_.gamepad.buttons) clearEdges(b);
  // A lifted finger is removed one poll late, so that the frame in which it went up still shows
  // its released edge. Pointer position, stick axes and quit are not reset here: they carry over
  // from frame to frame.
  std::erase_if(events_.touches, [](const TouchPoint& t) { return !t.state.held; });
  for (auto& t : events_.touches) clearEdges(t.state);
  events_.wheel = 0.0f;
  events_.text.clear();
  events_.focusGained = events_.focusLost = false;
  events_.minimized = events_.restored = false;
  events_.resized = false;
  refreshSizes();
}

// Without a window the sizes stay as the last resize event set them. The fallback to the window
// size keeps the scale in toSurface() at 1 when SDL reports no usable drawable.
void EventPump::refreshSizes() {
  if (!window_) return;
  SDL_GetWindowSize(window_, &events_.windowSize.x, &events_.windowSize.y);
  SDL_GL_GetDrawableSize(window_, &events_.drawableSize.x, &events_.drawableSize.y);
  if (events_.drawableSize.x <= 0 || events_.drawableSize.y <= 0)
    events_.drawableSize = events_.windowSize;
}

// Mouse events come in window units, which differ from pixels on high-density screens: with a
// window 1280 wide and a drawable 2560 wide, x = 100 becomes 200. An unknown window size returns
// the input unchanged, which also avoids dividing by zero.
glm::vec2 EventPump::toSurface(float windowX, float windowY) const {
  if (events_.windowSize.x <= 0 || events_.windowSize.y <= 0) return {windowX, windowY};
  return {windowX * static_cast<float>(events_.drawableSize.x) / events_.windowSize.x,
          windowY * static_cast<float>(events_.drawableSize.y) / events_.windowSize.y};
}

// SDL gives finger positions as fractions of the window, so they are multiplied by the surface
// size, not scaled like the mouse: 0.5 on a surface 1920 wide is 960.
glm::vec2 EventPump::fingerToSurface(float nx, float ny) const {
  glm::vec2 size = events_.drawableSize;
  if (size.x <= 0 || size.y <= 0) size = events_.windowSize;
  return {nx * size.x, ny * size.y};
}

// Finds the finger or adds it, not held. The reference points into the vector, so it is good only
// until the next touch() call or beginFrame(), either of which may move the elements.
TouchPoint& EventPump::touch(int64_t id) {
  for (auto& t : events_.touches)
    if (t.id == id) return t;
  events_.touches.push_back(TouchPoint{id, {}, {}});
  return events_.touches.back();
}

void EventPump::apply(const SDL_Event& e) {
  auto& ev = events_;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      ev.quit = true;
      break;

    case SDL_APP_WILLENTERBACKGROUND:
      // Each lifecycle edge is raised only if the level really changes. A phone may report one
      // switch both as an app event and as a window event; the second then finds the level already
      // set and adds nothing.
      if (!ev.isMinimized) ev.minimized = true;
      ev.isMinimized = true;
      if (ev.hasFocus) ev.focusLost = true;
      ev.hasFocus = false;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (ev.isMinimized) ev.restored = true;
      ev.isMinimized = false;
      if (!ev.hasFocus) ev.focusGained = true;
      ev.hasFocus = true;
      break;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!ev.hasFocus) ev.focusGained = true;
          ev.hasFocus = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (ev.hasFocus) ev.focusLost = true;
          ev.hasFocus = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!ev.isMinimized) ev.minimized = true;
          ev.isMinimized = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (ev.isMinimized) ev.restored = true;
          ev.isMinimized = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          ev.resized = true;
          if (window_) {
            // The event carries window units only, so the drawable size has to be asked of the
            // window; with no window, both sizes take the event's numbers.
            refreshSizes();
          } else {
            ev.windowSize = ev.drawableSize = {e.window.data1, e.window.data2};
          }
          break;
        case SDL_WINDOWEVENT_CLOSE:
          ev.quit = true;
          break;
        default:
          break;
      }
      break;

    case SDL_KEYDOWN:
      if (auto k = keyFor(e.key.keysym.scancode)) press(ev.keys[static_cast<size_t>(*k)]);
      break;
    case SDL_KEYUP:
      if (auto k = keyFor(e.key.keysym.scancode)) release(ev.keys[static_cast<size_t>(*k)]);
      break;
    case SDL_TEXTINPUT:
      // Appended, since several text events can arrive in one frame; the wheel adds up its steps
      // for the same reason.
      ev.text += e.text.text;
      break;

    case SDL_MOUSEMOTION:
      // A second guard beside the hints set in the constructor: mouse events made from touches
      // would move the pointer that the finger cases already drive.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      ev.pointer.position =
          toSurface(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      ev.pointer.fromTouch = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      ev.pointer.position =
          toSurface(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      ev.pointer.fromTouch = false;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        press(ev.pointer.button);
      } else {
        release(ev.pointer.button);
      }
      break;
    case SDL_MOUSEWHEEL:
      ev.wheel += e.wheel.preciseY;
      break;

    case SDL_FINGERDOWN: {
      TouchPoint& t = touch(static_cast<int64_t>(e.tfinger.fingerId));
      t.position = fingerToSurface(e.tfinger.x, e.tfinger.y);
      press(t.state);
      // The first finger down owns the pointer until it lifts; others are only listed in touches.
      // If it lifts while a second finger is still down, that one does not take over: the pointer
      // waits for the next finger to land.
      if (!primaryFingerActive_) {
        primaryFinger_ = t.id;
        primaryFingerActive_ = true;
        t.primary = true;
        ev.pointer.position = t.position;
        ev.pointer.fromTouch = true;
        press(ev.pointer.button);
      }
      break;
    }
    case SDL_FINGERMOTION: {
      TouchPoint& t = touch(static_cast<int64_t>(e.tfinger.fingerId));
      t.position = fingerToSurface(e.tfinger.x, e.tfinger.y);
      if (primaryFingerActive_ && t.id == primaryFinger_) {
        ev.pointer.position = t.position;
        ev.pointer.fromTouch = true;
      }
      break;
    }
    case SDL_FINGERUP: {
      TouchPoint& t = touch(static_cast<int64_t>(e.tfinger.fingerId));
      t.position = fingerToSurface(e.tfinger.x, e.tfinger.y);
      release(t.state);
      if (primaryFingerActive_ && t.id == primaryFinger_) {
        ev.pointer.position = t.position;
        ev.pointer.fromTouch = true;
        release(ev.pointer.button);
        primaryFingerActive_ = false;
      }
      break;
    }

    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad, `which` is a device index, while for a removed one it is an instance id;
      // the two methods take different numbers and must not be swapped.
      openController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(e.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      ev.gamepad.connected = true;
      int a = e.caxis.axis;
      // The axis number is used directly as an index, which relies on GamepadAxis having SDL's
      // order; numbers outside it are dropped.
      if (a < 0 || a >= static_cast<int>(GamepadAxis::Count)) break;
      bool isTrigger =
          a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      ev.gamepad.axes[static_cast<size_t>(a)] =
          isTrigger ? trigger(e.caxis.value) : stick(e.caxis.value);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      ev.gamepad.connected = true;
      if (auto b = buttonFor(e.cbutton.button)) {
        ButtonState& s = ev.gamepad.buttons[static_cast<size_t>(*b)];
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
          press(s);
        } else {
          release(s);
        }
      }
      break;
    default:
      break;
  }
}

void EventPump::openController(int deviceIndex) {
  if (!controllerSubsystem_ || !SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL also queues an added event for pads present when the subsystem starts, which openDevices()
  // has opened already. Comparing instance ids keeps such a pad from being opened and listed
  // twice.
  for (auto& c : controllers_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == id) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    eng::Log::error(std::string("Could not open gamepad: ") + SDL_GetError());
    return;
  }
  const char* name = SDL_GameControllerName(c);
  eng::Log::info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  controllers_.emplace_back(c);
  events_.gamepad.connected = true;
}

void EventPump::closeController(int instanceId) {
  // Erasing the entry closes the pad through its deleter.
  std::erase_if(controllers_, [instanceId](const auto& c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == instanceId;
  });
  if (controllers_.empty()) {
    // A pad pulled out mid-drive must not leave the truck steering or braking.
    GamepadState idle;
    // Starting from a blank state centres the sticks and clears connected, but a button still held
    // gets a released edge first, so that code waiting for the release sees it.
    for (size_t i = 0; i < idle.buttons.size(); ++i)
      if (events_.gamepad.buttons[i].held) idle.buttons[i].released = true;
    events_.gamepad = idle;
  }
}

// If the read fails, the previous acceleration stays in place rather than dropping to zero.
void EventPump::readAccelerometer() {
  if (!accelerometer_) return;
  float data[3] = {0.0f, 0.0f, 0.0f};
  if (SDL_SensorGetData(accelerometer_.get(), data, 3) == 0)
    events_.acceleration = {data[0], data[1], data[2]};
}

}  // namespace app
