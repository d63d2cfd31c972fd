/*
 * Feeds hand-made SDL events to the event pump and checks the per-frame snapshot it builds, with
 * no window or device involved. Each test follows the same path: apply events, read the snapshot,
 * then call beginFrame and read again. That second look separates edges, which last one frame,
 * from levels such as held or focus, which carry over. The fixture first gives the pump a drawable
 * size, which the touch tests need to turn fractions into pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/platform/EventPump.h"

namespace {

using app::Key;

// Zero-initialised, so fields a test does not set have a known value; the other event helpers do
// the same.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The default id of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL makes
// up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The beginFrame at the end of SetUp closes the frame with the resize, so tests start without its
// edge but with the 800 x 600 size in place.
class EventPumpTest : public testing::Test {
 protected:
  app::EventPump pump;
  void SetUp() override {
    // Without a window, sizes come from resize events.
    SDL_Event e = windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    e.window.data1 = 800;
    e.window.data2 = 600;
    pump.apply(e);
    pump.beginFrame();
  }
  const app::PlatformEvents& ev() const { return pump.events(); }
};

TEST_F(EventPumpTest, KeysKeepTheirLevelAndShowEdgesForOneFrame) {
  struct Case {
    SDL_Scancode code;
    Key key;
  } cases[] = {{SDL_SCANCODE_W, Key::W},
               {SDL_SCANCODE_A, Key::A},
               {SDL_SCANCODE_S, Key::S},
               {SDL_SCANCODE_D, Key::D},
               {SDL_SCANCODE_UP, Key::Up},
               {SDL_SCANCODE_LEFT, Key::Left},
               {SDL_SCANCODE_SPACE, Key::Space},
               {SDL_SCANCODE_ESCAPE, Key::Escape},
               {SDL_SCANCODE_AC_BACK, Key::Escape},
               {SDL_SCANCODE_F11, Key::F11},
               {SDL_SCANCODE_H, Key::H},
               {SDL_SCANCODE_C, Key::C}};
  // Each key is released and its frame ended before the next one. Two scancodes share Key::Escape,
  // so a key left down would spoil the second one's press.
  for (const auto& c : cases) {
    pump.apply(keyEvent(SDL_KEYDOWN, c.code));
    EXPECT_TRUE(ev().key(c.key).pressed && ev().key(c.key).held) << int(c.code);
    pump.beginFrame();
    EXPECT_FALSE(ev().key(c.key).pressed);
    EXPECT_TRUE(ev().key(c.key).held);
    pump.apply(keyEvent(SDL_KEYUP, c.code));
    EXPECT_TRUE(ev().key(c.key).released);
    EXPECT_FALSE(ev().key(c.key).held);
    pump.beginFrame();
  }
}

TEST_F(EventPumpTest, ATapInsideOneFrameIsNotLost) {
  pump.apply(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  pump.apply(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
  pump.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  pump.apply(mouseButton(SDL_MOUSEBUTTONUP, 12, 22));
  // Keys and the pointer button share one state type, so the same checks serve both: down and up
  // in one frame set both edges and leave the level off.
  for (const app::ButtonState* b : {&ev().key(Key::Space), &ev().pointer.button}) {
    EXPECT_TRUE(b->pressed);
    EXPECT_TRUE(b->released);
    EXPECT_FALSE(b->held);
  }
  // The position of the release wins, being the latest event.
  EXPECT_EQ(ev().pointer.position, glm::vec2(12, 22));
}

TEST_F(EventPumpTest, FingersDriveThePointerAndSdlsMouseCopiesAreIgnored) {
  pump.apply(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  // If this copy were not dropped, the pointer would jump to (1, 1) instead of staying at 0.25 *
  // 800 = 200 and 0.5 * 600 = 300.
  pump.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(ev().pointer.button.pressed);
  EXPECT_TRUE(ev().pointer.fromTouch);
  EXPECT_EQ(ev().pointer.position, glm::vec2(200, 300));
  pump.beginFrame();

  // A second finger (the other thumb on the pedals) is a touch, not the pointer.
  pump.apply(finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f));
  pump.apply(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  ASSERT_EQ(ev().touches.size(), 2u);
  EXPECT_TRUE(ev().touches[1].state.pressed);
  EXPECT_EQ(ev().pointer.position, glm::vec2(400, 300));
  // Finger 7's press edge ended with its frame, and finger 9's new press must not raise it again.
  EXPECT_FALSE(ev().pointer.button.pressed);

  pump.apply(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_TRUE(ev().pointer.button.released);
  pump.beginFrame();
  ASSERT_EQ(ev().touches.size(), 1u);  // lifted fingers leave after their frame
  // Finger 9 has moved from index 1 to 0, so a touch must be followed by its id and not by its
  // place in the list.
  EXPECT_EQ(ev().touches[0].id, 9);
  EXPECT_TRUE(ev().touches[0].state.held);
}

TEST_F(EventPumpTest, FocusAndMinimiseReportChangesOnly) {
  pump.apply(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(ev().focusGained);  // it had focus already
  pump.apply(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  pump.apply(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(ev().focusLost);
  EXPECT_TRUE(ev().minimized);
  EXPECT_FALSE(ev().hasFocus);
  EXPECT_TRUE(ev().isMinimized);
  // The edge is gone after the new frame, but the lost focus stays as a level.
  pump.beginFrame();
  EXPECT_FALSE(ev().focusLost);
  EXPECT_FALSE(ev().hasFocus);
  pump.apply(windowEvent(SDL_WINDOWEVENT_RESTORED));
  pump.apply(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(ev().restored);
  EXPECT_TRUE(ev().focusGained);
  EXPECT_TRUE(ev().hasFocus);

  // A phone sending the app to the background is both.
  pump.beginFrame();
  // Focus and window were restored just above; without that there would be no change for this
  // event to report.
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  pump.apply(bg);
  EXPECT_TRUE(ev().focusLost);
  EXPECT_TRUE(ev().minimized);
}

TEST_F(EventPumpTest, QuitResizeTextAndWheel) {
  SDL_Event resize = windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  resize.window.data1 = 1024;
  resize.window.data2 = 576;
  pump.apply(resize);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Bytes outside ASCII must come through unchanged.
  SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof(text.text.text));
  pump.apply(text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number wheel field stays 0, so the 1.5 can come only from the precise one.
  wheel.wheel.preciseY = 1.5f;
  pump.apply(wheel);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  pump.apply(quit);
  EXPECT_TRUE(ev().resized);
  EXPECT_EQ(ev().drawableSize, glm::ivec2(1024, 576));
  EXPECT_EQ(ev().text, "h\xC3\xA9");
  EXPECT_FLOAT_EQ(ev().wheel, 1.5f);
  EXPECT_TRUE(ev().quit);
  // Text and wheel belong to a single frame and must not add up into the next.
  pump.beginFrame();
  EXPECT_TRUE(ev().text.empty());
  EXPECT_EQ(ev().wheel, 0.0f);
}

TEST_F(EventPumpTest, GamepadSticksHaveADeadZoneAndTriggersAreOneSided) {
  auto axis = [&](Uint8 a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = a;
    e.caxis.value = v;
    pump.apply(e);
  };
  // About 0.09 of full range, yet it must read as exactly 0.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // under the dead zone
  EXPECT_EQ(ev().gamepad.axis(app::GamepadAxis::LeftX), 0.0f);
  // The negative end of a 16-bit axis is one step longer than the positive. Dividing by 32767
  // alone would give -1.00003, which the check rejects.
  axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_FLOAT_EQ(ev().gamepad.axis(app::GamepadAxis::LeftX), -1.0f);
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_FLOAT_EQ(ev().gamepad.axis(app::GamepadAxis::TriggerRight), 1.0f);
  // No device-added event was sent, so axis motion alone must mark the pad as connected.
  EXPECT_TRUE(ev().gamepad.connected);

  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  pump.apply(b);
  EXPECT_TRUE(ev().gamepad.button(app::GamepadButton::A).pressed);
  pump.beginFrame();
  EXPECT_TRUE(ev().gamepad.button(app::GamepadButton::A).held);
  EXPECT_FALSE(ev().gamepad.button(app::GamepadButton::A).pressed);
}

}  // namespace
