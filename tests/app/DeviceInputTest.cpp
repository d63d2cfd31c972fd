/*
 * Checks how app::DeviceInput turns one frame of raw platform events into the axes, keys, pointers
 * and acceleration the game reads from eng::Input. A test fills a PlatformEvents by hand, sends it
 * through feed, and then looks at the engine side. DeviceInput and Input both carry state from one
 * call to the next, so a test about a sequence keeps one pair and feeds it in order, while table
 * cases build a new pair for each row. The two flags of feed say whether the game may have the
 * pointer and the other devices in that frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "app/host/DeviceInput.h"
#include "engine/core/Input.h"

namespace {

using app::ButtonState;
using app::GamepadAxis;
using app::GamepadButton;
using app::Key;
using app::PlatformEvents;

// The three flags are down now, went down in this frame and went up in this frame, so this is a
// button in the middle of a long press, with neither edge set.
ButtonState held() { return {true, false, false}; }

void hold(PlatformEvents& ev, Key k) { ev.keys[static_cast<size_t>(k)] = held(); }

// One device frame into a fresh engine frame.
void feed(app::DeviceInput& d, const PlatformEvents& ev, eng::Input& in, bool pointer = true,
          bool devices = true) {
  // The order matters: the old frame is closed, the events are written between frames, and the new
  // frame then begins with them. Tests read the getters only after feed returns.
  in.endFrame();
  // The fixed step of a sixtieth of a second makes 60 calls one second, which the lean test relies
  // on.
  d.apply(ev, in, 1.0f / 60.0f, pointer, devices);
  in.beginFrame();
}

}  // namespace

TEST(DeviceInput, KeysAndGamepadFeedTheAxesTheStrongestWinning) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    // Device values going in; the two on the next line are the axis values expected out.
    float leftX, leftY, triggerRight, triggerLeft;
    float horizontal, vertical;
  };
  // The device's stick is negative upwards, so leftY -1 must come out as Vertical 1. In the last
  // row D asks for 1 and the stick for -0.5: the larger magnitude wins, giving 1, where a sum
  // would give 0.5.
  const Case cases[] = {
      {"W and D", {Key::W, Key::D}, 0, 0, 0, 0, 1, 1},
      {"arrows back and left", {Key::Down, Key::Left}, 0, 0, 0, 0, -1, -1},
      {"A and D cancel", {Key::A, Key::D}, 0, 0, 0, 0, 0, 0},
      {"stick alone, up is forward", {}, -0.6f, -1.0f, 0, 0, -0.6f, 1},
      {"triggers are the pedals, not walking", {}, 0, 0, 0.8f, 0.2f, 0, 0},
      {"a key beats a half stick", {Key::D}, -0.5f, 0, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    PlatformEvents ev;
    for (Key k : c.keys) hold(ev, k);
    ev.gamepad.connected = true;
    ev.gamepad.axes[static_cast<size_t>(GamepadAxis::LeftX)] = c.leftX;
    ev.gamepad.axes[static_cast<size_t>(GamepadAxis::LeftY)] = c.leftY;
    ev.gamepad.axes[static_cast<size_t>(GamepadAxis::TriggerRight)] = c.triggerRight;
    ev.gamepad.axes[static_cast<size_t>(GamepadAxis::TriggerLeft)] = c.triggerLeft;
    // A new pair for each row, so no key or axis of the row before can leak in.
    eng::Input in;
    app::DeviceInput d;
    feed(d, ev, in);
    EXPECT_NEAR(in.getAxis("Horizontal"), c.horizontal, 1e-5) << c.what;
    EXPECT_NEAR(in.getAxis("Vertical"), c.vertical, 1e-5) << c.what;
    // Checked in the key rows too, which shows that W and Down move Vertical but leave both pedals
    // at 0.
    EXPECT_NEAR(in.getAxis("Throttle"), c.triggerRight, 1e-5) << c.what;
    EXPECT_NEAR(in.getAxis("Brake"), c.triggerLeft, 1e-5) << c.what;
  }
}

TEST(DeviceInput, GamepadButtonsActAsTheGamesKeys) {
  PlatformEvents ev;
  ev.gamepad.connected = true;
  ev.gamepad.buttons[static_cast<size_t>(GamepadButton::B)] = held();
  ev.gamepad.buttons[static_cast<size_t>(GamepadButton::Start)] = held();
  ev.gamepad.buttons[static_cast<size_t>(GamepadButton::X)] = held();
  ev.gamepad.buttons[static_cast<size_t>(GamepadButton::Y)] = held();
  eng::Input in;
  app::DeviceInput d;
  feed(d, ev, in);
  EXPECT_TRUE(in.key(eng::Key::Space));
  EXPECT_TRUE(in.key(eng::Key::Escape));
  EXPECT_TRUE(in.key(eng::Key::H)) << "X is the horn";
  EXPECT_TRUE(in.key(eng::Key::C)) << "Y is the camera view";
  // Guards against a mapping that is too wide: none of the four buttons pressed above may also
  // count as Enter.
  EXPECT_FALSE(in.key(eng::Key::Enter));
}

TEST(DeviceInput, OnlyTheSteeringKeysAndDpadFeedTheOnOffSteeringAxis) {
  struct Case {
    const char* what;
    // Key::Count means no key in this row, and GamepadButton::A means no d-pad press; the loop
    // skips both.
    Key key;
    GamepadButton dpad;
    float leftX, steerKeys, horizontal;
  };
  const Case cases[] = {
      {"a key", Key::Left, GamepadButton::A, 0.0f, -1.0f, -1.0f},
      {"the d-pad", Key::Count, GamepadButton::DpadRight, 0.0f, 1.0f, 1.0f},
      {"a stick is analogue", Key::Count, GamepadButton::A, 0.4f, 0.0f, 0.4f},
  };
  for (const auto& c : cases) {
    PlatformEvents ev;
    if (c.key != Key::Count) hold(ev, c.key);
    ev.gamepad.connected = true;
    if (c.dpad != GamepadButton::A) ev.gamepad.buttons[static_cast<size_t>(c.dpad)] = held();
    ev.gamepad.axes[static_cast<size_t>(GamepadAxis::LeftX)] = c.leftX;
    eng::Input in;
    app::DeviceInput d;
    feed(d, ev, in);
    // A stick at 0.4 must show up in Horizontal but leave this axis at 0, while a key or the d-pad
    // drives both to a full -1 or 1.
    EXPECT_FLOAT_EQ(in.getAxis("Steer Keys"), c.steerKeys) << c.what;
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), c.horizontal) << c.what;
  }
}

namespace {
app::TouchPoint finger(int64_t id, glm::vec2 at, ButtonState s, bool primary = false) {
  app::TouchPoint t;
  t.id = id;
  t.position = at;
  t.state = s;
  t.primary = primary;
  return t;
}
}  // namespace

TEST(DeviceInput, EveryFingerBeyondTheFirstIsAPointerOfItsOwnUntilItLifts) {
  eng::Input in;
  app::DeviceInput d;
  PlatformEvents ev;
  // Finger 70 is the primary one (it is also ev.pointer); 71 and 72 land beside it.
  ev.pointer.position = {10, 10};
  // The primary finger arrives twice, here and in touches, and must still give one pointer: three
  // fingers make three pointers, not four.
  ev.pointer.button = {true, true, false};
  ev.touches = {finger(70, {10, 10}, {true, true, false}, true),
                finger(71, {500, 500}, {true, true, false}),
                finger(72, {900, 100}, {true, true, false})};
  feed(d, ev, in);
  auto pointers = in.pointers();
  ASSERT_EQ(pointers.size(), 3u);
  EXPECT_EQ(pointers[0].position, glm::vec2(10, 10));
  // Engine ids are small numbers handed out by DeviceInput, not the platform's 71 and 72.
  EXPECT_EQ(pointers[1].id, 1);
  EXPECT_EQ(pointers[1].position, glm::vec2(500, 500));
  EXPECT_TRUE(pointers[1].pressed);
  EXPECT_EQ(pointers[2].id, 2);

  // 71 lifts; 72 moves and keeps its id; a new finger lands.
  ev.pointer.button = held();
  ev.touches = {finger(70, {10, 10}, held(), true), finger(71, {505, 500}, {false, false, true}),
                finger(72, {950, 100}, held()), finger(73, {40, 40}, {true, true, false})};
  feed(d, ev, in);
  pointers = in.pointers();
  // Four, because the lifted finger's pointer stays listed for the frame that reports its release,
  // beside 70, 72 and the new 73.
  ASSERT_EQ(pointers.size(), 4u);
  EXPECT_TRUE(pointers[1].released);
  EXPECT_EQ(pointers[1].position, glm::vec2(505, 500));
  EXPECT_EQ(pointers[2].position, glm::vec2(950, 100));
  EXPECT_TRUE(pointers[2].held);
  // 73 landed while 71's pointer was still being let go: it got the next free id, and
  // 71's pointer is forgotten once its release was seen.
  ev.touches = {finger(70, {10, 10}, held(), true), finger(72, {950, 100}, held()),
                finger(73, {40, 40}, held())};
  feed(d, ev, in);
  pointers = in.pointers();
  ASSERT_EQ(pointers.size(), 3u);
  // Ids stay with their fingers when the list gets shorter: 72 is now at index 1 but keeps id 2,
  // so code that follows a finger must go by id and not by index.
  EXPECT_EQ(pointers[1].id, 2);
  EXPECT_EQ(pointers[2].id, 3);
  EXPECT_EQ(pointers[2].position, glm::vec2(40, 40));

  // An ad takes the screen: every further finger lets go where no control is, and one still
  // down when the game gets the screen back stays away until it lifts.
  feed(d, ev, in, false);
  // The touches still say held with no new press, so giving the pointer back must not bring the
  // old fingers back to life.
  feed(d, ev, in, true);
  for (const auto& p : in.pointers()) {
    if (p.id != eng::Input::kPrimary) {
      EXPECT_FALSE(p.held) << p.id;
    }
  }
  // The lift ends the ban on finger 72, so the press fed after it counts even though the platform
  // id is the same.
  ev.touches = {finger(72, {950, 100}, {false, false, true})};
  feed(d, ev, in);
  ev.touches = {finger(72, {950, 100}, {true, true, false})};
  feed(d, ev, in);
  EXPECT_TRUE(in.pointers().back().pressed) << "put down again, it counts";
}

TEST(DeviceInput, AQuickTapInsideOneFrameStillPressesThePointer) {
  PlatformEvents tap;
  tap.pointer.position = {300, 200};
  tap.pointer.button = {false, true, true};  // down and up between two frames
  eng::Input in;
  app::DeviceInput d;
  feed(d, tap, in);
  EXPECT_TRUE(in.pointer().pressed);
  EXPECT_EQ(in.pointer().position, glm::vec2(300, 200));
  // These events are empty, so the release seen next was kept back from the tap. Press and release
  // are spread over two frames so that the game sees both.
  feed(d, PlatformEvents{}, in);
  EXPECT_TRUE(in.pointer().released);
}

TEST(DeviceInput, APointerTheAdsHoldNeverReachesTheGame) {
  PlatformEvents ev;
  ev.pointer.position = {300, 200};
  ev.pointer.button = {true, true, false};
  eng::Input in;
  app::DeviceInput d;
  // The press edge falls in a frame in which the game may not have the pointer, so neither the
  // edge nor the held state may show.
  feed(d, ev, in, false);
  EXPECT_FALSE(in.pointer().held);
  EXPECT_FALSE(in.pointer().pressed);
}

TEST(DeviceInput, AKeyHeldWhileAnAdHadTheDevicesCountsOnlyOnceLetGo) {
  PlatformEvents esc;
  hold(esc, Key::Escape);
  hold(esc, Key::W);
  eng::Input in;
  app::DeviceInput d;
  feed(d, esc, in, true, false);
  EXPECT_FALSE(in.key(eng::Key::Escape));
  EXPECT_EQ(in.getAxis("Vertical"), 0.0f);
  // The same events with the devices given back: the key has been down throughout, so it must
  // still read as up.
  feed(d, esc, in);
  EXPECT_FALSE(in.key(eng::Key::Escape)) << "still the press that went to the ad";
  EXPECT_FALSE(in.keyDown(eng::Key::Escape));
  // A frame with the keys up is what frees them; without it the next feed would still belong to
  // the old press.
  feed(d, PlatformEvents{}, in);
  feed(d, esc, in);
  EXPECT_TRUE(in.keyDown(eng::Key::Escape)) << "a new press is the game's";
}

TEST(DeviceInput, AccelerometerComesInG) {
  PlatformEvents ev;
  ev.hasAccelerometer = true;
  // Metres per second squared, divided by standard gravity 9.80665: 4.903325 becomes 0.5 and
  // -9.80665 becomes -1.
  ev.acceleration = {4.903325f, -9.80665f, 0.0f};
  eng::Input in;
  app::DeviceInput d;
  feed(d, ev, in);
  EXPECT_NEAR(in.acceleration().x, 0.5f, 1e-5);
  EXPECT_NEAR(in.acceleration().y, -1.0f, 1e-5);
}

TEST(DeviceInput, WithoutAnAccelerometerKeysLeanAVirtualPhoneSmoothly) {
  PlatformEvents right;
  hold(right, Key::Right);
  eng::Input in;
  app::DeviceInput d;
  feed(d, right, in);
  const float first = in.acceleration().x;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.2f) << "one frame of a key is a small lean, not a full one";
  // One second of a held key is enough to reach the full lean, where x is the sine of the largest
  // angle.
  for (int i = 0; i < 60; ++i) feed(d, right, in);
  EXPECT_NEAR(in.acceleration().x, std::sin(app::DeviceInput::kMaxLeanRadians), 1e-4);
  EXPECT_NEAR(glm::length(in.acceleration()), 1.0f, 1e-4) << "gravity keeps its size";
  for (int i = 0; i < 60; ++i) feed(d, PlatformEvents{}, in);
  EXPECT_NEAR(in.acceleration().x, 0.0f, 1e-4);

  PlatformEvents stick;
  stick.gamepad.connected = true;
  stick.gamepad.axes[static_cast<size_t>(GamepadAxis::LeftX)] = -1.0f;
  // One frame is enough for the stick, unlike the key above: an analogue value is already smooth
  // and needs no easing.
  feed(d, stick, in);
  EXPECT_NEAR(in.acceleration().x, -std::sin(app::DeviceInput::kMaxLeanRadians), 1e-4)
      << "a stick leans at once";
}
