// Steering that can be aimed: on/off steering ramps and its lock shrinks with speed,
// analogue steering stays direct; and the fingers that hold the controls.

#include <gtest/gtest.h>

#include <cmath>

#include "DriveScene.h"
#include "vehicle/SteeringRamp.h"

namespace {

using namespace vehicle_test;

// With these tunings steering leaves the centre at 1 / 0.8 = 1.25 locks a second and comes back at
// 1 / 0.2 = 5. Crossing from 0.5 to -1 in 0.5 s therefore spends 0.1 s reaching the centre, and
// the remaining 0.4 s buys 0.5 of lock on the other side.
TEST(SteeringRamp, OutOverTheRampBackFasterAndAcrossTheCentreInTwoLegs) {
  veh::VehicleTuning t;
  t.steerRampSeconds = 0.8f;
  t.steerReturnSeconds = 0.2f;
  struct Case {
    const char* what;
    float from, wanted, dt, expected;
  };
  const Case cases[] = {
      {"half the ramp from the centre", 0.0f, 1.0f, 0.4f, 0.5f},
      {"the whole ramp reaches full lock", 0.0f, 1.0f, 0.8f, 1.0f},
      {"no overshoot", 0.9f, 1.0f, 0.5f, 1.0f},
      {"left is the same", 0.0f, -1.0f, 0.2f, -0.25f},
      {"a held half lock is reached, not passed", 0.0f, 0.5f, 1.0f, 0.5f},
      {"released: back at the return rate", 1.0f, 0.0f, 0.1f, 0.5f},
      {"released: centre, and stays", 1.0f, 0.0f, 0.5f, 0.0f},
      {"towards a smaller lock is a return", 1.0f, 0.5f, 0.05f, 0.75f},
      {"across: back 0.1 s, then out 0.4 s", 0.5f, -1.0f, 0.5f, -0.5f},
      {"no time, no change", 0.3f, 1.0f, 0.0f, 0.3f},
      {"not a number is the centre", NAN, 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(veh::rampSteer(c.from, c.wanted, t, c.dt), c.expected, 1e-5f) << c.what;
  // No finite rate exists for a ramp of zero seconds, so even a 10 ms step has to deliver the
  // whole lock, exactly and without a tolerance.
  t.steerRampSeconds = 0.0f;
  EXPECT_EQ(veh::rampSteer(0.0f, 1.0f, t, 0.01f), 1.0f) << "a zero ramp is direct";
}

TEST(SteeringRamp, OnOffLockShrinksWithSpeedDownToItsShare) {
  veh::VehicleTuning t;
  t.keySteerLockAtSpeed = 0.4f;
  t.keySteerLockKmh = 50.0f;
  struct Case {
    float kmh, lock;
  };
  // The lock falls linearly from 1 at rest to 0.4 at 50 km/h: at 25 it is 1 - 0.6 * 25 / 50 = 0.7.
  // Reversing counts by magnitude, the share holds beyond 50, and a speed that is not a number
  // leaves the full lock.
  const Case cases[] = {{0, 1.0f}, {25, 0.7f}, {-25, 0.7f}, {50, 0.4f}, {120, 0.4f}, {NAN, 1.0f}};
  for (const Case& c : cases) EXPECT_NEAR(veh::keySteerLock(t, c.kmh), c.lock, 1e-5f) << c.kmh;
}

// The steering that reaches the truck after `seconds` of one input, the truck at rest.
float steerAfter(DriveScene& d, double seconds) {
  // Time adds up across calls on the same scene: a second call carries on from the steering the
  // first one left.
  d.seconds(seconds);
  return d.parts.input->steer();
}

TEST(VehicleInput, KeysAndArrowsRampWhileAStickSteersDirectly) {
  {
    DriveScene d;  // the keys reach both axes, as the app feeds them
    d.input().setAxisOverride("Horizontal", 1.0f);
    d.input().setAxisOverride("Steer Keys", 1.0f);
    const float ramp = d.parts.controller->tuning.steerRampSeconds;
    EXPECT_NEAR(steerAfter(d, ramp / 3.0), 1.0f / 3.0f, 0.05f);
    // A further whole ramp on top of the third already run, so full lock is reached with time to
    // spare.
    EXPECT_NEAR(steerAfter(d, ramp), 1.0f, 1e-4f);
    d.input().clearAxisOverride("Horizontal");
    d.input().clearAxisOverride("Steer Keys");
    // Both axes must be let go before the return can start; the extra 0.05 s covers rounding to
    // whole frames, and the centre has to be hit exactly.
    EXPECT_EQ(steerAfter(d, d.parts.controller->tuning.steerReturnSeconds + 0.05), 0.0f);
  }
  {
    DriveScene d;
    veh::ControlScheme::current().set(false, false);
    d.parts.right->press();
    EXPECT_LT(steerAfter(d, 0.1), 0.3f) << "the arrow buttons ramp too";
  }
  {
    DriveScene d;  // a stick: only "Horizontal"
    d.input().setAxisOverride("Horizontal", -0.6f);
    // After 0.04 s the full deflection is already there, where the arrow above is still below 0.3
    // after 0.1 s.
    EXPECT_NEAR(steerAfter(d, 0.04), -0.6f, 1e-5f);
  }
}

TEST(VehicleInput, HeldKeysTurnLessAtSpeedThanTheWheelCan) {
  DriveScene d;
  d.parts.gas->press();
  d.seconds(8.0);
  const float kmh = d.parts.controller->speed();
  // Below this speed the lock is still shrinking; the rest of the test needs the truck past it, so
  // it stops here if the gas was not enough.
  ASSERT_GT(kmh, d.parts.controller->tuning.keySteerLockKmh);
  d.input().setAxisOverride("Steer Keys", 1.0f);
  d.seconds(1.5);
  // Taken from the speed after the turn, since steering for 1.5 s may have changed it. The check
  // against 0.7 makes sure the lock really is reduced, or the next one could pass at full lock.
  const float lock = veh::keySteerLock(d.parts.controller->tuning, d.parts.controller->speed());
  EXPECT_LT(lock, 0.7f);
  EXPECT_NEAR(d.parts.input->steer(), lock, 0.03f);
  d.input().clearAxisOverride("Steer Keys");
  veh::ControlScheme::current().set(false, true);
  d.parts.wheel->setInput(1.0f);
  d.seconds(0.1);
  EXPECT_FLOAT_EQ(d.parts.input->steer(), 1.0f) << "analogue input is not limited";
  veh::ControlScheme::current().set(false, false);
}

// Two thumbs: one on the gas pedal (pointer 1), one turning the wheel (pointer 2).
TEST(VehicleInput, TwoFingersOnGasAndWheelAtOnceDriveAndSteer) {
  DriveScene d;
  veh::ControlScheme::current().set(false, true);
  // The wheel is switched on by a frame after the scheme changes, so it needs one before a finger
  // can land on it.
  d.rt.frame(0.02);
  const float heading = d.heading();
  d.input().setPointer(1, kGasAt, true);
  // Screen y grows downwards, so (0, -100) is the top of the wheel. The finger goes on by way of
  // (71, -71) to (100, 0), a clockwise quarter turn in two steps of 45 degrees.
  d.input().setPointer(2, kWheelAt + glm::vec2(0, -100), true);
  d.rt.frame(0.02);
  d.input().setPointer(2, kWheelAt + glm::vec2(71, -71), true);
  d.rt.frame(0.02);
  d.input().setPointer(2, kWheelAt + glm::vec2(100, 0), true);
  d.seconds(3.0);
  EXPECT_FLOAT_EQ(d.parts.input->throttle(), 1.0f);
  EXPECT_GT(d.parts.input->steer(), 0.4f);
  EXPECT_GT(glm::length(d.position() - glm::vec3(0, 0.7f, 0)), 5.0f) << "it drove";
  EXPECT_GT(d.heading() - heading, 0.3f) << "and turned right";

  // A third finger on the held gas pedal changes nothing, and lifting it neither.
  d.input().setPointer(3, kGasAt, true);
  // Pointer 1 still holds the pedal, so neither the arrival nor the lifting of pointer 3 may
  // release it.
  d.rt.frame(0.02);
  d.input().setPointer(3, kGasAt, false);
  d.rt.frame(0.02);
  d.rt.frame(0.02);
  EXPECT_TRUE(d.parts.gas->held());
  EXPECT_GT(d.parts.wheel->angle(), 80.0f);
  auto picture = d.parts.wheel->gameObject().GetComponent<eng::Image>();
  EXPECT_FLOAT_EQ(picture->iconRotation, d.parts.wheel->angle()) << "the wheel is drawn turned";

  d.input().setPointer(1, kGasAt, false);
  d.input().setPointer(2, kWheelAt + glm::vec2(100, 0), false);
  d.seconds(0.6);
  EXPECT_FALSE(d.parts.gas->held());
  EXPECT_EQ(d.parts.input->steer(), 0.0f);
  EXPECT_EQ(picture->iconRotation, 0.0f) << "and drawn straight again once let go";
  veh::ControlScheme::current().set(false, false);
}

TEST(VehicleInput, AFingerSlidingOffASteeringArrowLetsGoButAPedalStaysHeld) {
  DriveScene d;
  // Set on the arrow alone; the gas pedal keeps its own setting, which is what makes the same 300
  // pixel slide end differently for the two.
  d.parts.left->slideOffReleases = true;
  const glm::vec2 leftAt{150, 900};
  d.input().setPointer(1, leftAt, true);
  d.input().setPointer(2, kGasAt, true);
  d.rt.frame(0.02);
  d.rt.frame(0.02);
  EXPECT_TRUE(d.parts.left->held());
  d.input().setPointer(1, leftAt + glm::vec2(0, -300), true);
  d.input().setPointer(2, kGasAt + glm::vec2(0, -300), true);
  d.rt.frame(0.02);
  EXPECT_FALSE(d.parts.left->held());
  EXPECT_TRUE(d.parts.gas->held());
  // Pointer 1 was never lifted, only moved away, so coming back counts as holding without a new
  // press.
  d.input().setPointer(1, leftAt, true);
  d.rt.frame(0.02);
  EXPECT_TRUE(d.parts.left->held()) << "slid back on, still that finger's";
}

}  // namespace
