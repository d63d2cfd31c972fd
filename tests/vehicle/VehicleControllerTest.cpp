// The truck as the game uses it: a scene object with a rigid body and the controller,
// driven through the driving controls by the input the app feeds in.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "DriveScene.h"
#include "TruckWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"

namespace {

using namespace vehicle_test;

// The first two seconds let the truck settle on its suspension; from then on five seconds of
// standing may not creep it by a millimetre.
TEST(VehicleController, ParkedTruckStaysWhereItStandsToTheMillimetre) {
  DriveScene d;
  d.seconds(2.0);
  const glm::vec3 settled = d.position();
  d.seconds(5.0);
  EXPECT_LT(glm::distance(settled, d.position()), 0.001f);
  EXPECT_TRUE(d.parts.controller->grounded());
  EXPECT_FLOAT_EQ(d.parts.body->mass(), 4000.0f);
}

TEST(VehicleController, DrivesForwardOnTheVerticalAxisAndTurnsTheWheelModels) {
  DriveScene d;
  d.seconds(1.0);
  const glm::vec3 start = d.position();
  // Wheel 2 is the rear left one, as its place at x -1, z -1.8 in the truck's own space confirms
  // below.
  const glm::quat wheelBefore = d.parts.wheels[2]->transform().rotation();
  d.input().setAxisOverride("Vertical", 1.0f);
  d.seconds(8.0);
  EXPECT_GT(d.parts.controller->speed(), 40.0f);
  EXPECT_GT(d.position().z - start.z, 50.0f);
  const glm::vec3 rearLeft = d.parts.wheels[2]->transform().position();
  // Measured in the truck's space, so the distance driven and the heading drop out and only the
  // wheel's place under the truck is left.
  const glm::vec3 local = d.parts.truck->transform().inverseTransformPoint(rearLeft);
  EXPECT_NEAR(local.x, -1.0f, 0.02f) << "the wheel model rides with its wheel";
  EXPECT_NEAR(local.z, -1.8f, 0.02f);
  // The absolute value is needed because q and -q are the same rotation. A dot product of 1 means
  // no turn; 0.9999 corresponds to about 1.6 degrees.
  EXPECT_LT(std::abs(glm::dot(wheelBefore, d.parts.wheels[2]->transform().rotation())), 0.9999f)
      << "and spins";
  EXPECT_GT(d.parts.controller->engineSoundPitch(), 0.5f);
}

// A truck moved by game code is moved in the world at the next step; a frame drawn before
// it must still show its wheels under it, not where the body was.
TEST(VehicleController, WheelModelsStayUnderATruckMovedBeforeTheStep) {
  DriveScene d;
  d.seconds(1.0);
  d.input().setAxisOverride("Vertical", 1.0f);
  d.input().setAxisOverride("Horizontal", 0.5f);
  d.seconds(2.0);
  const glm::vec3 moved = d.position() + glm::vec3(200.0f, 0.0f, -50.0f);
  // Only the transform is moved here. With a frame of zero length no step follows to carry the
  // move to the body, so wheels placed from the body would be drawn some 200 m away.
  d.parts.truck->transform().setPosition(moved);
  d.rt.frame(0.0);  // no step this frame
  // Places as x, z in the truck's space: front left, front right, rear left, rear right, the order
  // of the wheels array.
  const float hang[4][2] = {{-1.0f, 1.8f}, {1.0f, 1.8f}, {-1.0f, -1.8f}, {1.0f, -1.8f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 local =
        d.parts.truck->transform().inverseTransformPoint(d.parts.wheels[i]->transform().position());
    EXPECT_NEAR(local.x, hang[i][0], 0.02f) << "wheel " << i;
    EXPECT_NEAR(local.z, hang[i][1], 0.02f) << "wheel " << i;
    // The two checks above ignore height. A wheel hangs about 2.06 m from the origin on the level
    // (1 and 1.8), so 3 m leaves room for the drop but not for a stray wheel.
    EXPECT_LT(glm::distance(d.parts.wheels[i]->transform().position(), moved), 3.0f)
        << "wheel " << i;
  }
}

// Each steering control counts only under its own scheme; the keyboard's axis always does.
struct SteerCase {
  const char* name;
  veh::Steering scheme;
  // A plain function pointer is enough because the lambdas in the table capture nothing; each gets
  // the scene it acts on as its argument.
  void (*apply)(DriveScene&);
  int expectedSign;  // of the heading change; 0: goes straight
};

// Buttons, wheel and tilt are each tried under their own scheme, the wheel and tilt also under a
// foreign one where they must have no effect, and the keyboard under tilt, where it must still
// steer.
const SteerCase kSteerCases[] = {
    {"right arrow", veh::Steering::Buttons, [](DriveScene& d) { d.parts.right->press(); }, 1},
    {"left arrow", veh::Steering::Buttons, [](DriveScene& d) { d.parts.left->press(); }, -1},
    {"wheel right", veh::Steering::Wheel, [](DriveScene& d) { d.parts.wheel->setInput(1); }, 1},
    {"wheel under buttons", veh::Steering::Buttons,
     [](DriveScene& d) { d.parts.wheel->setInput(1); }, 0},
    {"tilt left", veh::Steering::Tilt,
     [](DriveScene& d) {
       d.input().setAcceleration({-0.5f, -0.85f, 0});
     },
     -1},
    {"tilt under wheel", veh::Steering::Wheel,
     [](DriveScene& d) {
       d.input().setAcceleration({-0.5f, -0.85f, 0});
     },
     0},
    {"keyboard under tilt", veh::Steering::Tilt,
     [](DriveScene& d) { d.input().setAxisOverride("Horizontal", 1); }, 1},
};

TEST(VehicleInput, SteersWithTheControlOfTheSchemeInForce) {
  for (const SteerCase& c : kSteerCases) {
    DriveScene d;
    // The first flag asks for tilt, the second for the wheel; with both false the scheme is
    // Buttons.
    veh::ControlScheme::current().set(c.scheme == veh::Steering::Tilt,
                                      c.scheme == veh::Steering::Wheel);
    d.parts.gas->press();
    // The truck has to be rolling before steering can change its heading, so it gets four seconds
    // straight ahead first.
    d.seconds(4.0);
    const float before = d.heading();
    c.apply(d);
    d.seconds(2.0);
    const float turned = d.heading() - before;
    if (c.expectedSign == 0) {
      EXPECT_NEAR(turned, 0.0f, 0.01f) << c.name;
    } else {
      // Multiplying by the sign makes a left turn positive too: -0.5 rad with an expected -1 gives
      // 0.5, while a turn to the wrong side comes out negative and fails.
      EXPECT_GT(turned * static_cast<float>(c.expectedSign), 0.2f) << c.name;
    }
  }
}

TEST(VehicleInput, APedalCountsWhileTheFingerIsDownEvenIfItSlidesOff) {
  DriveScene d;
  d.input().setPointer(kGasAt, true);
  d.rt.frame(0.02);
  d.rt.frame(0.02);
  EXPECT_TRUE(d.parts.gas->held());
  EXPECT_FLOAT_EQ(d.parts.input->throttle(), 1.0f);
  // The finger moves 400 pixels off the pedal while still down. Only the release further on, made
  // at that same far point, may end the throttle.
  d.input().setPointer(kGasAt + glm::vec2(0, -400), true);
  d.rt.frame(0.02);
  EXPECT_FLOAT_EQ(d.parts.input->throttle(), 1.0f);
  d.input().setPointer(kGasAt + glm::vec2(0, -400), false);
  d.rt.frame(0.02);
  d.rt.frame(0.02);
  EXPECT_FALSE(d.parts.gas->held());
  EXPECT_FLOAT_EQ(d.parts.input->throttle(), 0.0f);
}

TEST(VehicleInput, TheWheelTurnsWithTheFingerAndSpringsBack) {
  DriveScene d;
  veh::ControlScheme::current().set(false, true);
  // Gives the scheme change a frame to bring the wheel up before it is touched.
  d.rt.frame(0.02);
  // From the top of the wheel a quarter turn clockwise, to its right side.
  d.input().setPointer(kWheelAt + glm::vec2(0, -100), true);
  d.rt.frame(0.02);
  d.input().setPointer(kWheelAt + glm::vec2(71, -71), true);
  d.rt.frame(0.02);
  d.input().setPointer(kWheelAt + glm::vec2(100, 0), true);
  d.rt.frame(0.02);
  d.rt.frame(0.02);
  EXPECT_NEAR(d.parts.wheel->angle(), 90.0f, 1.0f);
  EXPECT_GT(d.parts.input->steer(), 0.4f) << "clockwise steers right";
  d.input().setPointer(kWheelAt + glm::vec2(100, 0), false);
  d.seconds(0.5);
  // Letting go must bring the wheel to exactly zero within half a second, not merely near it, or
  // the truck would keep a slight pull to one side.
  EXPECT_EQ(d.parts.wheel->angle(), 0.0f);
  EXPECT_EQ(d.parts.input->steer(), 0.0f);
}

TEST(VehicleInput, ShowsOnlyTheSteeringControlOfTheScheme) {
  DriveScene d;
  const struct {
    bool tilt, wheel, arrowsShown, wheelShown;
  } cases[] = {
      {false, false, true, false},
      {false, true, false, true},
      {true, false, false, false},
      {true, true, false, false},  // tilt wins
  };
  for (const auto& c : cases) {
    veh::ControlScheme::current().set(c.tilt, c.wheel);
    // The controls are shown and hidden during a frame, so the flags are read only after one has
    // run.
    d.rt.frame(0.02);
    EXPECT_EQ(d.parts.left->gameObject().activeSelf(), c.arrowsShown) << c.tilt << c.wheel;
    EXPECT_EQ(d.parts.right->gameObject().activeSelf(), c.arrowsShown) << c.tilt << c.wheel;
    EXPECT_EQ(d.parts.wheel->gameObject().activeSelf(), c.wheelShown) << c.tilt << c.wheel;
  }
}

TEST(ControlScheme, LastsForTheRunAcrossSceneChangesAndStartsOnTheArrows) {
  {
    DriveScene d;
    EXPECT_EQ(veh::ControlScheme::current().steering(), veh::Steering::Buttons);
    veh::ControlScheme::current().set(false, true);
    // Leaves the driving scene and comes back, with a frame after each request. The scheme has to
    // outlive the controls that were read with it, so it cannot belong to the scene.
    d.rt.scenes().LoadScene(1);
    d.rt.frame(0.02);
    d.rt.scenes().LoadScene(0);
    d.rt.frame(0.02);
    EXPECT_EQ(veh::ControlScheme::current().steering(), veh::Steering::Wheel);
    EXPECT_TRUE(d.prefs->keys().empty()) << "the choice is not stored";
  }
  DriveScene next;  // a new run
  EXPECT_EQ(veh::ControlScheme::current().steering(), veh::Steering::Buttons);
}

TEST(VehicleInput, ControlsSwitchedOffBrakeTheTruckToAStopAndIgnoreInput) {
  DriveScene d;
  d.input().setAxisOverride("Vertical", 1.0f);
  d.seconds(6.0);
  ASSERT_GT(d.parts.controller->speed(), 30.0f);
  // No frame runs between the switch and the check: canControl has to change within SetActive
  // itself, and likewise when the controls come back on.
  d.parts.controls->SetActive(false);
  EXPECT_FALSE(d.parts.controller->canControl);
  // The vertical axis is still held at full throttle here, so the truck stops only if the brake is
  // applied and the held input is ignored.
  d.seconds(6.0);
  EXPECT_NEAR(d.parts.controller->speed(), 0.0f, 0.2f);
  const glm::vec3 stopped = d.position();
  d.input().setAxisOverride("Vertical", -1.0f);  // reverse, were anyone listening
  d.input().setAxisOverride("Horizontal", 1.0f);
  d.seconds(3.0);
  EXPECT_LT(glm::distance(stopped, d.position()), 0.001f);

  d.input().clearAxisOverride("Horizontal");
  d.input().setAxisOverride("Vertical", 1.0f);
  d.parts.controls->SetActive(true);  // the player takes the wheel again
  EXPECT_TRUE(d.parts.controller->canControl);
  d.seconds(3.0);
  EXPECT_GT(d.parts.controller->speed(), 10.0f);
}

TEST(VehicleInput, ControlsOffFromTheStartLeaveTheTruckParked) {
  // Built with the controls off, so they never get an active frame; the truck must be braked
  // without relying on a switch from on to off.
  DriveScene d(/*controlsOn=*/false);
  d.input().setAxisOverride("Vertical", 1.0f);
  d.seconds(2.0);
  const glm::vec3 parked = d.position();
  d.seconds(3.0);
  EXPECT_LT(glm::distance(parked, d.position()), 0.001f);
}

TEST(VehicleController, KilledEngineGoesNowhereUntilStartedAgain) {
  DriveScene d;
  d.seconds(1.0);
  const glm::vec3 start = d.position();
  d.parts.controller->KillEngine();
  d.parts.gas->press();
  d.seconds(3.0);
  // Gas held with the engine off must not even make the truck creep. It stays pressed, so
  // StartEngine alone is enough to set off again.
  EXPECT_LT(glm::distance(start, d.position()), 0.001f);
  EXPECT_EQ(d.parts.controller->engineSoundVolume(), 0.0f);
  d.parts.controller->StartEngine();
  d.seconds(3.0);
  EXPECT_GT(d.parts.controller->speed(), 5.0f);
}

TEST(VehicleController, MaximumEngineVolumeFollowsTheSoundSwitchAtStart) {
  // A stored 1 means sound off and gives a maximum of 0. A stored 0 or 2, or no stored value,
  // gives 0.85, which replaces the 0.5 set while building the scene.
  const struct {
    bool stored;
    int value;
    float expected;
  } cases[] = {{true, 1, 0.0f}, {true, 0, 0.85f}, {true, 2, 0.85f}, {false, 0, 0.85f}};
  for (const auto& c : cases) {
    eng::Runtime rt;
    auto prefs = std::make_shared<eng::MemoryPrefs>();
    if (c.stored) prefs->setInt("SoundState", c.value);
    rt.setService<eng::Prefs>(prefs);
    std::shared_ptr<veh::VehicleController> controller;
    // The builder runs inside loadNow and hands the controller out through the captured pointer;
    // the fields it sets are in place before the first frame.
    rt.scenes().setBuildList({{"gp", [&](eng::Scene& s) {
                                 auto truck = s.CreateObject("Truck");
                                 truck->AddComponent<eng::Rigidbody>();
                                 controller = truck->AddComponent<veh::VehicleController>();
                                 controller->soundSwitchKey = "SoundState";
                                 controller->maxEngineSoundVolume = 0.5f;
                                 controller->minEngineSoundVolume = 0.2f;
                               }}});
    rt.scenes().loadNow(0);
    rt.frame(0.02);
    EXPECT_FLOAT_EQ(controller->maxEngineSoundVolume, c.expected) << c.stored << c.value;
    EXPECT_FLOAT_EQ(controller->minEngineSoundVolume, 0.2f) << "the minimum is not touched";
    // Flips the switch after the start: a stored 1 becomes 0 and a 0 becomes 1. The maximum must
    // stay what it was.
    prefs->setInt("SoundState", 1 - c.value);
    rt.frame(0.02);
    EXPECT_FLOAT_EQ(controller->maxEngineSoundVolume, c.expected) << "read once, at start";
    rt.scenes().unloadAll();
  }
}

TEST(VehicleController, EngineSoundLoopsWithPitchFollowingSpeedAndStopsWithTheEngine) {
  // Installed before the scene is built, so that what the source plays is counted by this backend.
  auto audio = eng::Audio::useNullBackend();
  DriveScene d;
  auto source = d.parts.truck->AddComponent<eng::AudioSource>();
  source->clip = "engine";
  source->playOnAwake = false;
  d.parts.controller->engineSound = source;
  d.seconds(1.0);
  ASSERT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  const float idlePitch = source->pitch;
  // At a standstill the volume sits near its minimum. It is compared again after eight seconds of
  // gas, when pitch and volume must have risen with the speed.
  EXPECT_NEAR(source->volume, d.parts.controller->minEngineSoundVolume, 0.05f);
  d.parts.gas->press();
  d.seconds(8.0);
  EXPECT_GT(source->pitch, idlePitch + 0.5f);
  EXPECT_LE(source->volume, d.parts.controller->maxEngineSoundVolume);
  EXPECT_GT(source->volume, 0.6f);
  d.parts.controller->KillEngine();
  d.rt.frame(0.02);
  EXPECT_FALSE(source->isPlaying());
  // Asks the backend as well as the source, so a source that merely reports itself stopped while
  // its clip plays on would be caught.
  EXPECT_EQ(audio->playingCount("engine"), 0);
}

TEST(VehicleController, DrivesAndTurnsWithTheTankerAttached) {
  DriveScene d;
  auto tanker = d.parts.truck->CreateChild("tanker");
  tanker->transform().setLocalPosition({0, 1.9f, -5.0f});
  auto box = tanker->AddComponent<eng::BoxCollider>();
  box->setSize({2.2f, 1.8f, 7.0f});
  // Switched off before the first frame and on a second later, so the collider joins a truck that
  // has already settled on its wheels.
  tanker->SetActive(false);
  d.seconds(1.0);
  tanker->SetActive(true);  // the cut scene ends with the tanker on
  d.seconds(1.0);
  EXPECT_TRUE(d.parts.controller->grounded());
  d.parts.gas->press();
  d.seconds(6.0);
  EXPECT_GT(d.parts.controller->speed(), 35.0f);
  float minUp = 1.0f;
  d.parts.right->press();
  for (int i = 0; i < 200; ++i) {
    d.rt.frame(0.02);
    // Keeps the worst value of 200 frames, four seconds, so a lean that rights itself again still
    // counts. The up vector's y is the cosine of the tilt: 0.9 is about 26 degrees.
    minUp = std::min(minUp, d.parts.truck->transform().up().y);
  }
  EXPECT_GT(minUp, 0.9f) << "a full-lock turn with the tanker on";
}

TEST(VehicleController, SwitchedOffForACutSceneItStandsAndDrivesAgainAfter) {
  DriveScene d;
  d.seconds(1.0);
  d.parts.truck->SetActive(false);
  d.seconds(1.0);
  // The move is made while the truck is inactive. On its return the truck has to stand at the new
  // place and not where it was switched off.
  d.parts.truck->transform().setPosition({20, 0.7f, 5});  // placed on the bay meanwhile
  d.parts.truck->SetActive(true);
  d.seconds(2.0);
  const glm::vec3 back = d.position();
  EXPECT_NEAR(back.x, 20.0f, 0.01f);
  EXPECT_TRUE(d.parts.controller->grounded());
  d.input().setAxisOverride("Vertical", 1.0f);
  d.seconds(3.0);
  EXPECT_GT(d.parts.controller->speed(), 10.0f);
}

TEST(VehicleController, HeldKinematicItKeepsItsPlaceAndDrivesOnAfter) {
  DriveScene d;
  d.input().setAxisOverride("Vertical", 1.0f);
  d.seconds(3.0);
  d.input().clearAxisOverride("Vertical");
  // Taken hold of while still rolling after three seconds of throttle, so there is speed to lose.
  // The place is read right after and must hold for 1.5 s.
  d.parts.body->setIsKinematic(true);
  const glm::vec3 held = d.position();
  d.seconds(1.5);
  EXPECT_LT(glm::distance(held, d.position()), 0.001f);
  d.parts.body->setIsKinematic(false);
  d.seconds(2.0);
  // Were the old speed to return on release, two seconds of rolling would carry the truck far past
  // these 10 cm.
  EXPECT_LT(glm::distance(held, d.position()), 0.1f) << "no jump when let go";
  EXPECT_TRUE(d.parts.controller->grounded());
}

TEST(VehicleController, NeedsARigidbodyAndSaysSo) {
  eng::Log::setEcho(false);
  // The log is shared by the whole process; clearing it keeps messages from earlier tests out of
  // the exact count below.
  eng::Log::clear();
  eng::Runtime rt;
  rt.scenes().setBuildList({{"gp", [](eng::Scene& s) {
                               s.CreateObject("Truck")->AddComponent<veh::VehicleController>();
                             }}});
  rt.scenes().loadNow(0);
  // Ten frames of 0.02 s. The message must appear once in all of them, not once per frame.
  rt.runFor(0.2, 0.02);
  EXPECT_EQ(eng::Log::count("VehicleController on 'Truck': needs a Rigidbody on the same object"),
            1);
  rt.scenes().unloadAll();
}

TEST(VehicleController, IdenticalDrivesEndBitIdentical) {
  // Each call builds its own scene and plays the same inputs for the same times, touching gas,
  // steering and brake. Only a hash of the final pose is returned, so nothing of the first run is
  // held on to.
  auto drive = [] {
    DriveScene d;
    d.parts.gas->press();
    d.seconds(3.0);
    d.parts.right->press();
    d.seconds(1.5);
    d.parts.right->release();
    d.parts.gas->release();
    d.parts.brake->press();
    d.seconds(4.0);
    const eng::Transform& t = d.parts.truck->transform();
    return poseHash({t.position(), t.rotation()});
  };
  // The hash covers the exact bits of position and rotation, so there is no tolerance: a
  // difference in the last bit of one float is enough to fail.
  EXPECT_EQ(drive(), drive());
}

}  // namespace
