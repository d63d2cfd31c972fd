// The truck model on a real Bullet world: it must stand, drive, steer, brake, reverse and
// park like a loaded farm truck, and do it the same way every run.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TruckWorld.h"
#include "engine/core/Log.h"

namespace {

using namespace vehicle_test;
using veh::DriveCommand;

DriveCommand gas(float throttle = 1.0f, float steer = 0.0f) {
  DriveCommand c;
  c.throttle = throttle;
  c.steer = steer;
  return c;
}

// The same pedal slows a moving truck and, held at a standstill, drives it backwards.
DriveCommand brakes(float pedal = 1.0f) {
  DriveCommand c;
  c.brake = pedal;
  return c;
}

// Unlike a held brake pedal, this command brings the truck to a halt and never on into reverse.
DriveCommand stopped() {
  DriveCommand c;
  c.stop = true;
  return c;
}

TEST(RaycastTruck, SettlesOnItsWheelsAndDoesNotDriftWhenParked) {
  TruckWorld t;
  t.seconds(2.0f);
  const Pose settled = t.pose();
  t.seconds(5.0f);
  const Pose later = t.pose();
  EXPECT_LT(glm::distance(settled.position, later.position), 0.001f);
  // A rotation can be written as q or -q, hence the abs. The limit allows a turn of about 0.16
  // degrees.
  EXPECT_GT(std::abs(glm::dot(settled.rotation, later.rotation)), 0.999999f);
  EXPECT_EQ(t.truck->groundedWheels(), 4);
  EXPECT_FALSE(t.world.isTouching(t.chassis, t.ground)) << "the chassis sits on the ground";
  EXPECT_GT(later.position.y, 0.4f);
}

TEST(RaycastTruck, HoldsStillOnAGentleRamp) {
  // An 8 degree slope, the truck standing across the fall line's direction of travel.
  const glm::quat tilt = glm::angleAxis(glm::radians(-8.0f), glm::vec3(1, 0, 0));
  // Created high in the air so that the ramp can be added beneath it, then moved onto the slope
  // before the first step.
  TruckWorld t({}, {0, 30, 0});
  addStaticBox(t.world, {0, 5, 0}, {20, 1, 40}, tilt);
  // Turning by -8 degrees about x raises the +z end, so the truck, given the same tilt, faces
  // uphill with its wheels parallel to the surface. It gets no command from here on: it has to
  // hold itself.
  t.world.setPose(t.chassis, {glm::vec3(0, 7.5f, 0), tilt});
  t.seconds(3.0f);
  const Pose settled = t.pose();
  t.seconds(5.0f);
  EXPECT_LT(glm::distance(settled.position, t.pose().position), 0.001f);
  EXPECT_EQ(t.truck->groundedWheels(), 4);
}

TEST(RaycastTruck, FullThrottleReachesAPlausibleSpeedAndStaysUpright) {
  TruckWorld t;
  t.seconds(1.0f);
  const glm::vec3 start = t.pose().position;
  t.seconds(10.0f, gas());
  const glm::vec3 end = t.pose().position;
  // Speeds are in km/h and distances in metres. At a constant 81 km/h, or 22.5 m/s, ten seconds
  // would cover 225 m, so the distance limit of 230 fits the speed limit.
  EXPECT_GT(t.speed(), 45.0f);
  EXPECT_LT(t.speed(), 81.0f);
  EXPECT_GT(end.z - start.z, 80.0f) << "10 s of full throttle";
  EXPECT_LT(end.z - start.z, 230.0f);
  EXPECT_LT(std::abs(end.x - start.x), 0.5f) << "it drives straight";
  EXPECT_GT(t.uprightness(), 0.99f);
  EXPECT_EQ(t.truck->direction(), 1);
}

TEST(RaycastTruck, TopSpeedIsHeldSteadily) {
  // 35 seconds at 80 km/h is about 780 m, hence the start far back along z.
  TruckWorld t({}, {0, 0.7f, -550});  // the whole ground ahead
  t.seconds(30.0f, gas());
  EXPECT_NEAR(t.speed(), 80.0f, 3.0f);
  float minUp = 1.0f;
  float maxYawRate = 0.0f;
  // Sampled on each step, because a wobble that has died down by the end would not show in the
  // final pose.
  for (int i = 0; i < 5 * kStepsPerSecond; ++i) {
    t.step(gas(1.0f, 0.1f));
    minUp = std::min(minUp, t.uprightness());
    maxYawRate = std::max(maxYawRate, std::abs(t.world.angularVelocity(t.chassis).y));
  }
  EXPECT_LT(t.speed(), 81.0f);
  EXPECT_GT(minUp, 0.99f) << "a small correction at top speed must not rock the truck";
  EXPECT_LT(maxYawRate, 0.3f);
}

TEST(RaycastTruck, SteeringTurnsTheWayItIsPushed) {
  // Each direction gets a fresh truck. Multiplying the turn by steer lets one limit serve both: a
  // change of -0.4 at steer -1 counts as +0.4.
  for (float steer : {1.0f, -1.0f}) {
    TruckWorld t;
    t.reach(25.0f);
    const float before = t.heading();
    t.seconds(2.0f, gas(0.4f, steer));
    const float turned = t.heading() - before;
    EXPECT_GT(turned * steer, 0.3f) << "steer " << steer;
    EXPECT_GT(t.uprightness(), 0.97f) << "steer " << steer;
  }
}

TEST(RaycastTruck, FullLockAtSpeedDoesNotTipItOver) {
  TruckWorld t;
  t.reach(60.0f);
  float minUp = 1.0f;
  // Keeps the lowest value of the whole turn, so a truck that leans far over and falls back still
  // fails.
  for (int i = 0; i < 4 * kStepsPerSecond; ++i) {
    t.step(gas(1.0f, 1.0f));
    minUp = std::min(minUp, t.uprightness());
  }
  EXPECT_GT(minUp, 0.9f);
}

TEST(RaycastTruck, BrakeStopsItAndItStaysStopped) {
  TruckWorld t;
  t.reach(60.0f);
  const float from = t.pose().position.z;
  int steps = 0;
  // The loop ends just above zero because holding the brake any longer would start reversing. The
  // cap of 20 seconds keeps a truck that never slows from hanging the test.
  while (t.speed() > 0.5f && steps < 20 * kStepsPerSecond) {
    t.step(brakes());
    ++steps;
  }
  EXPECT_LT(steps, 6 * kStepsPerSecond) << "braking from 60 km/h";
  // Stopping from 60 km/h (16.7 m/s) within 45 m takes an average deceleration of at least 3.1
  // m/s2.
  EXPECT_LT(t.pose().position.z - from, 45.0f);
  t.seconds(1.0f);  // pedal released
  const Pose rest = t.pose();
  t.seconds(3.0f);
  EXPECT_LT(glm::distance(rest.position, t.pose().position), 0.001f);
}

TEST(RaycastTruck, HoldingTheBrakeAtAStandstillReverses) {
  TruckWorld t;
  t.seconds(1.0f);
  t.seconds(4.0f, brakes());
  EXPECT_EQ(t.truck->direction(), -1);
  // speed() is signed and negative in reverse, so these two checks put the reversing speed between
  // 5 and 21 km/h.
  EXPECT_LT(t.speed(), -5.0f);
  EXPECT_GT(t.speed(), -21.0f) << "reverse has its own top speed";
  // Gas while reversing brakes first, then drives forwards again.
  t.seconds(4.0f, gas());
  EXPECT_EQ(t.truck->direction(), 1);
  EXPECT_GT(t.speed(), 5.0f);
}

TEST(RaycastTruck, ControlTakenAwayBrakesToAStopAndNeverReverses) {
  TruckWorld t;
  t.reach(50.0f);
  t.seconds(5.0f, stopped());
  EXPECT_NEAR(t.speed(), 0.0f, 0.2f);
  const Pose rest = t.pose();
  t.seconds(5.0f, stopped());
  EXPECT_LT(glm::distance(rest.position, t.pose().position), 0.001f);
  // The same wait under brakes() would have turned the direction to -1.
  EXPECT_EQ(t.truck->direction(), 1);
}

TEST(RaycastTruck, WithTheEngineOffThePedalGoesNowhere) {
  TruckWorld t;
  t.seconds(1.0f);
  const glm::vec3 start = t.pose().position;
  // Full throttle on each step, so only the engine flag can keep the truck in place.
  for (int i = 0; i < 3 * kStepsPerSecond; ++i) t.step(gas(), 1, /*engine=*/false);
  EXPECT_LT(glm::distance(start, t.pose().position), 0.001f);
  EXPECT_EQ(t.truck->engineLoad(), 0.0f);
}

TEST(RaycastTruck, HeavyTruckStillStandsOnItsSprings) {
  veh::VehicleTuning heavy;
  heavy.mass = 6000.0f;
  TruckWorld t(heavy);
  t.seconds(3.0f);
  EXPECT_EQ(t.truck->groundedWheels(), 4);
  // Four grounded wheels alone would not prove it: the springs could have sunk until the chassis
  // rested on the ground. At 6000 kg each wheel carries nearly 15 kN under normal gravity.
  EXPECT_FALSE(t.world.isTouching(t.chassis, t.ground));
  EXPECT_FLOAT_EQ(t.world.mass(t.chassis), 6000.0f);
}

TEST(RaycastTruck, SurvivesBeingHeldKinematicAndLetGo) {
  TruckWorld t;
  t.reach(30.0f);
  t.world.setBodyType(t.chassis, BodyType::Kinematic);
  const Pose held = t.pose();
  t.seconds(1.5f, gas());
  // An exact zero, not a tolerance: a kinematic body isn't moved by forces, so neither the
  // throttle nor the speed it had before may shift it at all.
  EXPECT_EQ(glm::distance(held.position, t.pose().position), 0.0f);
  t.world.setBodyType(t.chassis, BodyType::Dynamic);
  // Nothing built up while the truck was held may throw it about now. It gets three seconds to
  // settle before the rest check below.
  t.seconds(3.0f);
  const Pose p = t.pose();
  EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
  EXPECT_EQ(t.truck->groundedWheels(), 4);
  const glm::vec3 before = t.pose().position;
  t.seconds(1.0f);
  EXPECT_LT(glm::distance(before, t.pose().position), 0.001f) << "it came to rest";
}

TEST(RaycastTruck, WheelPosesFollowSuspensionSteeringAndSpin) {
  TruckWorld t;
  t.seconds(1.0f);
  // The truck has only settled and still points along +z, so differences in world x and z can be
  // read as offsets on the chassis: wheels 1 m to each side and axles 3.6 m apart.
  const glm::vec3 body = t.pose().position;
  const veh::WheelPose fl = t.truck->wheelPose(t.world, veh::RaycastTruck::FrontLeft);
  const veh::WheelPose rr = t.truck->wheelPose(t.world, veh::RaycastTruck::RearRight);
  EXPECT_NEAR(fl.position.x - body.x, -1.0f, 0.01f);
  EXPECT_NEAR(rr.position.x - body.x, 1.0f, 0.01f);
  EXPECT_NEAR(fl.position.z - rr.position.z, 3.6f, 0.01f);
  EXPECT_NEAR(fl.position.y, 0.5f, 0.02f) << "a 0.5 m wheel resting on the ground";
  EXPECT_TRUE(fl.grounded);
  t.seconds(1.0f, gas(0.5f, 1.0f));
  const veh::WheelPose steered = t.truck->wheelPose(t.world, veh::RaycastTruck::FrontLeft);
  // A wheel spins about its own x axis, so spinning leaves this vector alone and only steering
  // turns it away from the chassis's right. A dot product under 0.95 means more than about 18
  // degrees.
  const glm::vec3 axle = steered.rotation * glm::vec3(1, 0, 0);
  const glm::vec3 right = t.pose().rotation * glm::vec3(1, 0, 0);
  EXPECT_LT(glm::dot(axle, right), 0.95f) << "front wheels turn with the steering";
}

// The wheel models take the pose in the chassis's frame; it must be the world pose seen
// from the chassis, resting, steered in a turn, rolling backwards and on a slope.
TEST(RaycastTruck, WheelLocalPosesAreTheWorldPosesInTheChassisFrame) {
  const glm::quat tilt = glm::angleAxis(glm::radians(-6.0f), glm::vec3(1, 0, 0));
  TruckWorld t({}, {0, 30, 0});
  addStaticBox(t.world, {0, 5, 0}, {20, 1, 40}, tilt);
  t.world.setPose(t.chassis, {glm::vec3(0, 7.5f, 0), tilt});
  // The moments run in order on one truck, each starting from the motion the last one left.
  // Reversing comes last and gets the longest drive, since the brake must first stop the forward
  // motion.
  const struct {
    const char* moment;
    DriveCommand command;
    float seconds;
  } moments[] = {{"at rest on the slope", {}, 2.0f},
                 {"steering left under gas", gas(0.6f, -1.0f), 1.5f},
                 {"steering right under gas", gas(0.6f, 1.0f), 1.5f},
                 {"reversing", brakes(), 3.0f}};
  for (const auto& m : moments) {
    t.seconds(m.seconds, m.command);
    const Pose chassis = t.pose();
    for (int i = 0; i < veh::RaycastTruck::WheelCount; ++i) {
      // wheelLocalPose needs no world while wheelPose reads it, so both are taken after the same
      // step and compared through the chassis pose of that step.
      const veh::WheelPose local = t.truck->wheelLocalPose(i);
      const veh::WheelPose world = t.truck->wheelPose(t.world, i);
      EXPECT_LT(glm::distance(chassis.position + chassis.rotation * local.position, world.position),
                1e-4f)
          << m.moment << ", wheel " << i;
      // The product of two quaternions can drift from unit length, which would spoil the dot
      // product, so it is normalised first. The limit allows about half a degree.
      EXPECT_GT(
          std::abs(glm::dot(glm::normalize(chassis.rotation * local.rotation), world.rotation)),
          0.99999f)
          << m.moment << ", wheel " << i;
      EXPECT_EQ(local.grounded, world.grounded) << m.moment << ", wheel " << i;
    }
  }
  EXPECT_EQ(t.truck->direction(), -1) << "the last moment was in reverse";
}

TEST(RaycastTruck, IdenticalRunsEndBitIdentical) {
  // Each call builds its own world, so state carried over from the first run would show up as a
  // different hash. The kerb, the opposite turns and the mix of brake, handbrake and steering
  // bring contacts, suspension and tyres into the result.
  auto run = [] {
    TruckWorld t;
    addStaticBox(t.world, {3, 0.2f, 40}, {4, 0.4f, 3});  // a kerb to drive over
    t.seconds(1.0f);
    t.seconds(4.0f, gas(1.0f, 0.2f));
    t.seconds(2.0f, gas(0.6f, -0.7f));
    DriveCommand mixed = brakes(0.7f);
    mixed.handbrake = 1.0f;
    mixed.steer = 0.5f;
    t.seconds(2.0f, mixed);
    t.seconds(3.0f, brakes());
    return poseHash(t.pose());
  };
  EXPECT_EQ(run(), run());
}

// The member pointer lets one loop spoil and read back whichever field a row names. The name must
// match the one quoted in the error line.
struct BadField {
  float veh::VehicleTuning::*field;
  float value;
  const char* name;
};

TEST(VehicleTuning, UnusableNumbersAreReplacedWithAnErrorNamingTheField) {
  // The rows cover a negative number, a NaN, a huge value, and a force that is positive and finite
  // yet still refused, so checking the sign alone would not be enough.
  const BadField cases[] = {
      {&veh::VehicleTuning::mass, -5.0f, "mass"},
      {&veh::VehicleTuning::wheelRadius, std::nanf(""), "wheelRadius"},
      {&veh::VehicleTuning::topSpeedKmh, 1.0e9f, "topSpeedKmh"},
      {&veh::VehicleTuning::maxSuspensionForce, 6000.0f, "maxSuspensionForce"},
  };
  eng::Log::setEcho(false);
  for (const BadField& c : cases) {
    // Cleared for each row, or an error line from an earlier row could satisfy the checks.
    eng::Log::clear();
    veh::VehicleTuning t;
    t.*(c.field) = c.value;
    const veh::VehicleTuning fixed = veh::sanitized(t, "trucks.json truck 2");
    EXPECT_TRUE(eng::Log::contains(std::string("'") + c.name + "'")) << c.name;
    EXPECT_TRUE(eng::Log::contains("trucks.json truck 2")) << c.name;
    EXPECT_TRUE(std::isfinite(fixed.*(c.field)));
    EXPECT_GT(fixed.*(c.field), 0.0f) << c.name;
  }
  eng::Log::clear();
  // Guards the other direction: a default that falls outside the accepted limits would log an
  // error here.
  veh::sanitized(veh::VehicleTuning{}, "defaults");
  EXPECT_TRUE(eng::Log::lines().empty()) << "the defaults are usable";
}

}  // namespace
