// Animal-mode loading on a small farm: the start marker, the door, stop and freeze triggers
// of Animalmodmanagment, and the gates of TriggerController, all reached through real
// trigger volumes, one physics step per frame.

#include <glm/geometric.hpp>

#include "CharacterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/hud/UIControler.h"
#include "game/level/animal/Animalmode.h"
#include "game/level/animal/Animalmodmanagment.h"
#include "game/level/animal/TriggerController.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/sound/ClipNames.h"

namespace chartest {
namespace {

using game::Animalmode;
using game::Animalmodmanagment;
using game::TriggerController;

// Puts a carrier into trigger volumes and checks which objects, flags and sounds change as a
// result. The base fixture supplies the object builders; Management and Gates each add a build()
// that loads a scene, keeps its objects in members and runs one frame so the components can start.
// A test then moves the carrier by writing its position, runs one or more frames and reads the
// result. The frames must come between the move and the checks, because an overlap is only noticed
// by a physics step.
class AnimalLoading : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    setLevel(2, 1);
  }
  GO object(eng::Scene& s, const std::string& name, const std::string& tag = "Untagged",
            bool active = true) {
    auto go = s.CreateObject(name);
    go->setTag(tag);
    go->SetActive(active);
    return go;
  }
  // The box is 2 units wide and sits on the object's position, so it reaches 1 unit to each side:
  // a volume at x 1.5 covers 0.5 to 2.5. As a trigger it reports overlaps without pushing the
  // carrier out.
  GO volume(eng::Scene& s, const std::string& name, const std::string& tag, glm::vec3 at) {
    auto go = object(s, name, tag);
    go->transform().setPosition(at);
    auto box = go->AddComponent<eng::BoxCollider>();
    box->setSize({2, 2, 2});
    box->setIsTrigger(true);
    return go;
  }
  // A walking carrier floating in the air (the fixture has no ground).
  GO carrier(eng::Scene& s, const std::string& name, glm::vec3 at) {
    auto go = object(s, name, "Players");
    go->transform().setPosition(at);
    go->AddComponent<eng::Rigidbody>()->setUseGravity(false);
    go->AddComponent<eng::CapsuleCollider>();
    return go;
  }
  // Only writes the position. The trigger callbacks come with the next physics step, so a call to
  // steps() has to follow before anything is checked.
  void moveInto(const GO& who, const GO& where) { who->transform().setPosition(pos(where)); }
  // Reads the object's own switch, not whether its parents are active too.
  static bool active(const GO& go) { return go->activeSelf(); }
};

// ---- Animalmode ------------------------------------------------------------------------

TEST_F(AnimalLoading, AnimalmodePutsThePlayerOnStartpos) {
  GO player, marker;
  std::shared_ptr<Animalmode> placer;
  open([&](eng::Scene& s) {
    player = object(s, "animalmanager", "Players");
    marker = object(s, "startpos");
    marker->transform().setPosition({12, 0.5f, -4});
    setYaw(marker, 135);
    placer = object(s, "AnimalMode")->AddComponent<Animalmode>();
  });
  // open() only loads the scene, so the player is still where it was created; this first frame
  // runs the placement.
  steps(1);
  EXPECT_EQ(pos(player), pos(marker));
  EXPECT_LT(angleBetween(player->transform().rotation(), marker->transform().rotation()), 1e-3f);
  // The test assigned neither reference, so the component must have found both objects in the
  // scene by itself.
  EXPECT_EQ(placer->player_position.get(), player.get());
  EXPECT_EQ(placer->player_pos_obj.get(), marker.get());
}

TEST_F(AnimalLoading, AnimalmodeWithoutAStartMarkerSaysSoAndLeavesThePlayer) {
  GO player;
  open([&](eng::Scene& s) {
    player = object(s, "animalmanager", "Players");
    player->transform().setPosition({1, 2, 3});
    object(s, "AnimalMode")->AddComponent<Animalmode>();
  });
  steps(1);
  EXPECT_EQ(pos(player), glm::vec3(1, 2, 3));
  // SetUp clears the log, so a match can only come from this test. The quotes belong to the
  // searched text: the message has to name the missing object.
  EXPECT_TRUE(eng::Log::contains("\"startpos\""));
}

// ---- Animalmodmanagment ----------------------------------------------------------------

class Management : public AnimalLoading {
 protected:
  // Each call loads a fresh scene and overwrites every member below, so a test may build several
  // times with different carrier names. The name is captured by value because the lambda is handed
  // on to the runtime's build list.
  void build(const std::string& carrierName = "animalmanager") {
    open([=, this](eng::Scene& s) {
      truck = object(s, "Truck", "truck");
      // Placed well away from the marker, and with another heading, so that the move at boarding
      // shows in both position and rotation.
      truck->transform().setPosition({50, 0, 50});
      truckMarker = object(s, "truckpos");
      truckMarker->transform().setPosition({-30, 0.25f, 8});
      setYaw(truckMarker, -60);
      dummyTruck = object(s, "dummyTruck");
      trailer = object(s, "Model_Trailer");
      men = object(s, "Men");
      // This camera and the Controls object start switched off, so that a test can see them being
      // switched on.
      vehicleCam = object(s, "DriveCamera", "Untagged", false);
      characterCam = object(s, "ChracterCam");
      joystickObj = object(s, "Joystick");
      auto stick = joystickObj->AddComponent<eng::Joystick>();
      controls = object(s, "Controls", "Untagged", false);
      // The three volumes lie 10 units from the origin in different directions and the carrier
      // starts 10 units out in the fourth, so it touches none of them until a test moves it.
      door = volume(s, "Door", "park1", {0, 0, 10});
      stop = volume(s, "Stop", "menstop", {10, 0, 0});
      freezeAt = volume(s, "Freeze", "park2", {-10, 0, 0});

      walker = carrier(s, carrierName, {0, 0, -10});
      ani = walker->AddComponent<eng::Animator>();
      walking = walker->AddComponent<game::LeftJoystickPlayerController>();
      walking->leftJoystick = stick;
      walking->rotationTarget = walker;
      walking->animator = ani;
      walking->moveSpeed = 0.0f;  // stands still, but runs while pushed
      // The stick stays pushed for the whole test, which keeps IsRuning true as long as the
      // walking component is enabled.
      stick->setInput({0, 1});

      // The truck, its marker, dummyTruck and Model_Trailer are not assigned here; the component
      // has to find them in the scene.
      rules = walker->AddComponent<Animalmodmanagment>();
      rules->Men = men;
      rules->ani = ani;
      rules->vehicleCam = vehicleCam;
      rules->ChracterCam = characterCam;
      rules->Leftjoystick = joystickObj;
      rules->Controlsbutton = controls;
    });
    steps(1);
  }

  GO truck, truckMarker, dummyTruck, trailer, men, vehicleCam, characterCam, joystickObj, controls,
      door, stop, freezeAt, walker;
  std::shared_ptr<eng::Animator> ani;
  std::shared_ptr<game::LeftJoystickPlayerController> walking;
  std::shared_ptr<Animalmodmanagment> rules;
};

TEST_F(Management, BoardingAtTheDoorHandsOverToTheTruckDirectly) {
  build();
  moveInto(walker, door);
  steps(1);
  struct Expect {
    const char* what;
    GO obj;
    bool active;
  };
  // Before boarding only vehicleCam and Controlsbutton are off. Boarding must turn those two on,
  // leave the truck on and turn the other seven objects off, including the door volume and the
  // carrier itself.
  const Expect after[] = {
      {"dummyTruck", dummyTruck, false},    {"Men", men, false},
      {"ChracterCam", characterCam, false}, {"vehicleCam", vehicleCam, true},
      {"Leftjoystick", joystickObj, false}, {"Controlsbutton", controls, true},
      {"Model_Trailer", trailer, false},    {"door volume", door, false},
      {"carrier", walker, false},           {"truck", truck, true},
  };
  for (const auto& e : after) EXPECT_EQ(active(e.obj), e.active) << e.what;
  // The carrier is inactive by now, but the fixture's shared pointer keeps its component readable.
  EXPECT_EQ(rules->Truckpos.get(), truck.get());
  EXPECT_EQ(rules->truckpos.get(), truckMarker.get());
  EXPECT_EQ(pos(truck), pos(truckMarker));
  EXPECT_LT(angleBetween(truck->transform().rotation(), truckMarker->transform().rotation()),
            1e-3f);
}

TEST_F(Management, MenstopStopsOnlyTheFarmer) {
  struct Case {
    const char* name;
    bool stopped;
  };
  // All three carriers have the same "Players" tag, so only the object name can tell them apart.
  // The last case differs from the first just in capitals, which shows that the comparison is
  // case-sensitive.
  const Case cases[] = {{"animalmanager", true}, {"Driver", false}, {"AnimalManager", false}};
  for (const auto& c : cases) {
    build(c.name);
    // The carrier must be running beforehand, otherwise a false flag after the stop would prove
    // nothing.
    EXPECT_TRUE(ani->GetBool("IsRuning"));
    moveInto(walker, stop);
    // The second frame checks that the stop lasts: the stick is still pushed, so a walking
    // component left enabled could raise IsRuning again.
    steps(2);
    EXPECT_EQ(walking->enabled(), !c.stopped) << c.name;
    EXPECT_EQ(ani->GetBool("IsRuning"), !c.stopped) << c.name;
    EXPECT_TRUE(active(stop)) << c.name;  // the stop point stays for Milk_Level_Parking
    EXPECT_TRUE(active(walker)) << c.name;
  }
}

TEST_F(Management, Park2FreezesTheCarrierWhateverPushesIt) {
  build();
  // build() leaves the controls off, so they are switched on first to make the switch-off visible.
  controls->SetActive(true);
  moveInto(walker, freezeAt);
  steps(1);
  auto body = walker->GetComponent<eng::Rigidbody>();
  EXPECT_EQ(body->constraints(), eng::RigidbodyConstraints::FreezeAll);
  EXPECT_FALSE(active(freezeAt));
  EXPECT_FALSE(active(controls));
  // The pose is taken after the freeze, so the checks below measure only what the pushes do.
  const glm::vec3 at = pos(walker);
  const glm::quat facing = walker->transform().rotation();
  body->setUseGravity(true);
  for (int k = 0; k < 25; ++k) {
    body->AddForce({300, 200, -100});
    // A velocity change acts regardless of mass. On a free body the first one alone would give 50
    // units per second, or 1 unit of travel in a 0.02 s step, far above the 1e-4 tolerance.
    body->AddForce({0, 0, 50}, eng::ForceMode::VelocityChange);
    steps(1);
  }
  EXPECT_LT(glm::length(pos(walker) - at), 1e-4f);
  EXPECT_LT(angleBetween(walker->transform().rotation(), facing), 1e-3f);
}

TEST_F(Management, OtherVolumesLeaveEverythingAsItIs) {
  build();
  // Added to the scene after it has started, at a place where no other volume can interfere.
  GO other = volume(scene(), "Checkpoint", "CheckPoint", {0, 0, 30});
  moveInto(walker, other);
  steps(2);
  EXPECT_TRUE(active(other));
  EXPECT_TRUE(active(walker));
  EXPECT_TRUE(walking->enabled());
  EXPECT_FALSE(active(controls));
  EXPECT_EQ(walker->GetComponent<eng::Rigidbody>()->constraints(), eng::RigidbodyConstraints::None);
}

// ---- TriggerController -----------------------------------------------------------------

class Gates : public AnimalLoading {
 protected:
  void build() {
    open([this](eng::Scene& s) {
      // The HUD only lends its gate sound here; it is not started.
      auto canvas = object(s, "DriveCanvas");
      auto hud = canvas->AddComponent<game::UIControler>();
      hud->setEnabled(false);
      gate = canvas->CreateChild("GateSound")->AddComponent<eng::AudioSource>();
      gate->clip = game::clips::kGate;
      // Keeps the source silent on load, so that a counted sound comes from a gate.
      gate->playOnAwake = false;
      hud->gateSound = gate;
      doorA = volume(s, "GateA", "DoorEntrance", {0, 0, 0});
      doorA->AddComponent<eng::Animator>();
      // Gate A covers x -1 to 1 and gate B 0.5 to 2.5, so they overlap between 0.5 and 1 and a
      // carrier can stand in both.
      doorB = volume(s, "GateB", "DoorEntrance", {1.5f, 0, 0});
      doorB->AddComponent<eng::Animator>();
      farmer = carrier(s, "animalmanager", {0, 0, -20});
      gates = farmer->AddComponent<TriggerController>();
    });
    steps(1);
    // Sound counts in the tests start from zero here, whatever was played while loading.
    backend->clearHistory();
  }
  // This overload would hide the fixture's open(), which build() needs to load the scene; the
  // using-declaration below brings it back.
  bool open(const GO& door) const { return door->GetComponent<eng::Animator>()->GetBool("enter"); }
  int gateSounds() const { return backend->playCount(game::clips::kGate); }
  using AnimalLoading::open;

  GO doorA, doorB, farmer;
  std::shared_ptr<eng::AudioSource> gate;
  std::shared_ptr<TriggerController> gates;
};

TEST_F(Gates, DoorOpensWhileInsideWithOneGateSoundPerStay) {
  build();
  struct Step {
    glm::vec3 at;
    int frames;
    bool open, armed;
    int sounds;
  };
  // The sounds column is a running total. The flag in the armed column is true while the carrier
  // is inside and false once it has left, which is what allows the second sound on the last row.
  const Step walk[] = {
      {{-0.5f, 0, 0}, 1, true, true, 1},   // first step inside
      {{-0.5f, 0, 0}, 15, true, true, 1},  // staying plays nothing more
      {{-0.5f, 0, -20}, 1, false, false, 1}, {{-0.5f, 0, -20}, 5, false, false, 1},
      {{-0.5f, 0, 0}, 3, true, true, 2},  // a new stay
  };
  for (const auto& s : walk) {
    farmer->transform().setPosition(s.at);
    steps(s.frames);
    EXPECT_EQ(open(doorA), s.open) << s.at.z << " x" << s.frames;
    EXPECT_EQ(gates->doorSoundOneTime, s.armed) << s.at.z << " x" << s.frames;
    EXPECT_EQ(gateSounds(), s.sounds) << s.at.z << " x" << s.frames;
  }
  // At x -0.5 the carrier stays short of gate B, which begins at 0.5.
  EXPECT_FALSE(open(doorB));
}

TEST_F(Gates, LeavingOneDoorReArmsTheSoundForTheOther) {
  build();
  farmer->transform().setPosition({0.75f, 0, 0});  // in both gates at once
  steps(3);
  EXPECT_TRUE(open(doorA));
  EXPECT_TRUE(open(doorB));
  EXPECT_EQ(gateSounds(), 1);                     // the sound is the carrier's, not each door's
  farmer->transform().setPosition({2.5f, 0, 0});  // out of A, still in B
  steps(1);
  EXPECT_FALSE(open(doorA));
  EXPECT_TRUE(open(doorB));
  // Leaving A clears the carrier's shared sound flag while the stay in B goes on, so B plays the
  // sound again. The count is read after this second frame, when that has happened.
  steps(1);
  EXPECT_EQ(gateSounds(), 2);
}

TEST_F(Gates, OtherVolumesOpenNothing) {
  build();
  GO bay = volume(scene(), "Bay", "ani2park", {0, 0, 40});
  // The bay gets an Animator of its own so that a wrongly set "enter" would show up.
  bay->AddComponent<eng::Animator>();
  farmer->transform().setPosition({0, 0, 40});
  steps(3);
  EXPECT_FALSE(bay->GetComponent<eng::Animator>()->GetBool("enter"));
  EXPECT_EQ(gateSounds(), 0);
}

}  // namespace
}  // namespace chartest
