// Level set-up per mode and level, the registered instances, the animal calls and the
// cut-scene driver switch; stored values outside the scene's arrays.

#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "FixturePhysics.h"
#include "engine/core/Statics.h"

namespace leveltest {
namespace {

// One row of expected start-up results. The root indexes are used without a check: a row with
// truckOnTruckpos needs one of the two roots set, walkerOnMenpos needs milkRoot, and aniOnStartpos
// needs animalRoot, or the test indexes an array with -1.
struct StartCase {
  int mode, level, vehicle;
  int milkRoot, animalRoot;  // the one level root switched on (-1: none)
  bool truckOnTruckpos;      // the chosen truck stands on the level's "Truckpos"
  bool walkerOnMenpos;       // else the Milk walker has not moved
  bool aniOnStartpos;        // else the "Ani" object has not moved
  bool parkedTruckPlaced;    // parked cut-scene truck on its level marker, shown
  bool hensLoaded;           // cage and hens of the truck shown
  bool cameraOnTruck;        // vehicle camera follows the truck
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as StartCase.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level << " truck " << c.vehicle;
}

class StartUp : public FarmTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, ActivatesAndPlacesWhatTheModeAndLevelNeed) {
  const StartCase& c = GetParam();
  // Written out as literals because start() may move both objects. They have to match where the
  // fixture puts the walker and the "Ani" object.
  const glm::vec3 walkerBefore(-5.0f, 1.0f, -5.0f), aniBefore(7.0f, 0.0f, 7.0f);
  start(c.mode, c.level, c.vehicle);

  // Comparing each index with the expected one also checks that the others are off. An expected -1
  // equals no index, so it demands that the whole array is off.
  for (int t = 0; t < Farm::kTrucks; ++t) EXPECT_EQ(active(farm.trucks[t].obj), t == c.vehicle);
  for (int m = 0; m < 10; ++m) EXPECT_EQ(active(farm.milk[m].root), m == c.milkRoot) << m;
  for (int a = 0; a < 5; ++a) EXPECT_EQ(active(farm.animal[a].root), a == c.animalRoot) << a;

  const GO truck = farm.trucks[c.vehicle].obj;
  if (c.truckOnTruckpos) {
    // The milk root wins when it is set. The row for mode 2, level 4 has milkRoot -1 and
    // animalRoot 4, so its truck is compared with the Truckpos of farm.animal[4].
    const LevelRoot& L = c.milkRoot >= 0 ? farm.milk[c.milkRoot] : farm.animal[c.animalRoot];
    EXPECT_TRUE(near(pos(truck), pos(L.Truckpos)));
    EXPECT_NEAR(truck->transform().eulerAngles().y, L.Truckpos->transform().eulerAngles().y, 1e-3);
  } else {
    // A truck that was not placed keeps its resting spot, ten units along z per index: truck 1
    // stays at (0, 0.5, 10).
    EXPECT_TRUE(near(pos(truck), {0.0f, 0.5f, 10.0f * c.vehicle}));
  }
  if (c.walkerOnMenpos) {
    EXPECT_TRUE(near(pos(farm.milkWalker.obj), pos(farm.milk[c.milkRoot].Menpos)));
  } else {
    EXPECT_TRUE(near(pos(farm.milkWalker.obj), walkerBefore));
  }
  if (c.aniOnStartpos) {
    EXPECT_TRUE(near(pos(farm.ani), pos(farm.animal[c.animalRoot].startpos)));
  } else {
    EXPECT_TRUE(near(pos(farm.ani), aniBefore));
  }
  const GO parked = farm.dummyTrucks[c.vehicle];
  EXPECT_EQ(active(parked), c.parkedTruckPlaced);
  if (c.parkedTruckPlaced) {
    // The markers are indexed by level first and truck second, so mode 2, level 3, truck 1 reads
    // [3][1].
    EXPECT_TRUE(near(pos(parked), pos(farm.animalDummyTruckPos[c.level][c.vehicle])));
  }
  EXPECT_EQ(active(farm.cages[c.vehicle]), c.hensLoaded);
  EXPECT_EQ(active(farm.hens[c.vehicle]), c.hensLoaded);
  if (c.hensLoaded) {
    EXPECT_TRUE(near(pos(farm.animalCharacter), pos(farm.level5CharacterPos)));
  }
  // Both sides are booleans, so a row with false fails if the camera does follow the truck.
  EXPECT_EQ(cameraTarget(farm.driveCamera) == truck.get(), c.cameraOnTruck);
  EXPECT_FALSE(eng::Log::contains("Index out of range"));
}

// Milk level 1 is the odd milk row: its walker stays put and the camera follows the truck. The
// mode 0 row expects no level root at all, yet its chosen truck is still on.
INSTANTIATE_TEST_SUITE_P(
    Table, StartUp,
    testing::Values(
        //        mode lvl truck milk ani  Truckpos Menpos startpos parked hens camera
        StartCase{1, 0, 0, 0, -1, true, true, false, false, false, false},
        StartCase{1, 1, 1, 1, -1, true, false, false, false, false, true},
        StartCase{1, 2, 0, 2, -1, true, true, false, false, false, false},
        StartCase{1, 9, 1, 9, -1, true, true, false, false, false, false},
        StartCase{2, 0, 0, -1, 0, false, false, true, true, false, false},
        StartCase{2, 3, 1, -1, 3, false, false, true, true, false, false},
        StartCase{2, 4, 1, -1, 4, true, false, false, false, true, false},
        StartCase{0, 0, 1, -1, -1, false, false, false, false, false, false}));

// Stored values that point past the scene's arrays give an error line naming the array and
// the index; everything else still starts.
struct BadStore {
  // The error is searched for as part of the log. A stored vehicle outside the arrays goes with
  // truck -1, since no truck can then be switched on, while a bad level leaves the truck on and
  // both roots at -1.
  int mode, level, vehicle;
  const char* error;
  int milkRoot, animalRoot, truck;  // still switched on (-1: none)
};

void PrintTo(const BadStore& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level << " truck " << c.vehicle;
}

class OutOfRange : public FarmTest, public testing::WithParamInterface<BadStore> {};

TEST_P(OutOfRange, NamesTheArrayAndIndexAndStartsTheRest) {
  const BadStore& c = GetParam();
  start(c.mode, c.level, c.vehicle);
  run(0.5);
  EXPECT_TRUE(eng::Log::contains(c.error)) << c.error;
  for (int m = 0; m < 10; ++m) EXPECT_EQ(active(farm.milk[m].root), m == c.milkRoot);
  for (int a = 0; a < 5; ++a) EXPECT_EQ(active(farm.animal[a].root), a == c.animalRoot);
  for (int t = 0; t < Farm::kTrucks; ++t) EXPECT_EQ(active(farm.trucks[t].obj), t == c.truck);
}

// The rows go past the end and below zero, for the level and for the vehicle. With vehicle 9 in
// mode 1, milk root 0 must still come on although no truck does.
INSTANTIATE_TEST_SUITE_P(Table, OutOfRange,
                         testing::Values(BadStore{1, 0, 9, "Trucks[9]", 0, -1, -1},
                                         BadStore{1, 42, 0, "Levelsman[42]", -1, -1, 0},
                                         BadStore{1, -1, 1, "Levelsman[-1]", -1, -1, 1},
                                         BadStore{2, 42, 0, "Levelani[42]", -1, -1, 0},
                                         BadStore{2, 0, -2, "dummyTrucks[-2]", -1, 0, -1},
                                         BadStore{2, 4, 9, "cag[9]", -1, 4, -1}));

// This shares the fixture with the parameterised test but is a plain TEST_F, so GetParam() must
// not be called here: GoogleTest aborts without a parameter.
TEST_F(OutOfRange, TriggersWithAStoredTruckPastTheArraysCarryOn) {
  start(1, 3, 0);
  // Written after a start with truck 0, so set-up succeeds and only the later triggers meet the
  // bad index.
  store().setInt("vehicle", 9);  // the rules read it again at each use
  farm.milkWalker.rules->EnterVolume(*farm.doors[0]);
  EXPECT_TRUE(eng::Log::contains("driverEnterPoint[9]"));
  EXPECT_TRUE(active(farm.milk[3].fp1[0]));  // the route is still shown
  farm.trucks[0].rules->EnterVolume(*farm.milk[3].firstBay);
  EXPECT_TRUE(eng::Log::contains("Trucks[9]"));
  EXPECT_TRUE(eng::Log::contains("dummyTruckMilkMode[9]"));
  EXPECT_TRUE(active(farm.camAttachTrailers[3]));
}

TEST_F(FarmTest, MilkModeRegistersThePlayerTrucksRulesWhateverStartsLast) {
  start(1, 0, 1);
  // The walkers start after the trucks, yet the truck keeps the slot.
  EXPECT_EQ(game::Milk_Level_Parking::instance.get(), farm.trucks[1].rules.get());
  EXPECT_EQ(game::Level_Manager_Milk::instance.get(), farm.manager.get());
  EXPECT_EQ(game::CutSceneWork::instance.get(), farm.cut.get());
  EXPECT_EQ(game::CheckPointAndArrowsControl::instance.get(), farm.milk[0].route.get());
}

// The pointers found by name must be the same objects the typed instances give. Each lookup is
// asserted before it is called through, because a missing entry would otherwise be dereferenced.
TEST_F(FarmTest, InstancesAndFieldsAreReachableByName) {
  start(1, 0, 1);
  const auto* rules = eng::findStatic("Milk_Level_Parking", "instance");
  ASSERT_TRUE(rules && rules->object);
  EXPECT_EQ(rules->object().get(), farm.trucks[1].rules.get());
  for (const char* cls : {"Level_Manager_Milk", "CutSceneWork", "CheckPointAndArrowsControl"}) {
    const auto* s = eng::findStatic(cls, "instance");
    ASSERT_TRUE(s && s->object) << cls;
    EXPECT_TRUE(s->object()) << cls;
  }
  auto members = farm.manager->members();
  const auto* levels = members.find("Levelsman", false);
  ASSERT_TRUE(levels && levels->count);
  EXPECT_EQ(levels->count(), 10u);
  EXPECT_EQ(levels->element(0).get(), farm.milk[0].root.get());
  EXPECT_TRUE(farm.trucks[1].rules->members().find("Game_Complete", true));
}

// The Milk_Level_Parking slot holds the walker's rules here and the truck's rules in milk mode, so
// code reading it cannot assume a truck.
TEST_F(FarmTest, AnimalModeRegistersTheAnimalWalkersRules) {
  start(2, 2, 0);
  EXPECT_EQ(game::Milk_Level_Parking::instance.get(), farm.animalWalker.rules.get());
  EXPECT_EQ(game::CheckPointAndArrowsControl::instance.get(), farm.animal[2].route.get());
}

TEST_F(FarmTest, AnimalCallPlaysThreeTimesThreeSecondsFifteenApart) {
  start(2, 0, 0);
  const auto& call = farm.animalsSounds[1];
  call->loop = true;  // so "playing" means the call was not stopped yet
  farm.manager->AnimalSoundsChecking(1);
  // Each wait ends on the first frame at or past its time, so allow a few frames of drift.
  const double onsets[] = {0.0, 18.0, 36.0};
  const double t0 = rt.time().time;
  for (double onset : onsets) {
    // run() takes a duration, so the current time is subtracted from the target. Frame overshoot
    // therefore does not add up from one call to the next.
    run(t0 + onset + 0.15 - rt.time().time);
    EXPECT_TRUE(call->isPlaying()) << onset;
    run(t0 + onset + 3.15 - rt.time().time);
    EXPECT_FALSE(call->isPlaying()) << onset;
  }
  // The clock is then about 69 seconds past the start, well beyond 54, where a fourth call would
  // begin.
  run(30.0);
  EXPECT_EQ(audio().playCount("cow"), 3);
  EXPECT_FALSE(call->isPlaying());
}

TEST_F(FarmTest, AnimalCallWithSoundOffIsStoppedAndNeverStarts) {
  start(2, 0, 0);
  const auto& call = farm.animalsSounds[2];
  call->loop = true;
  // Started by hand so that there is a playing sound for the manager to stop.
  call->Play();
  store().setInt("SoundState", 1);
  farm.manager->AnimalSoundsChecking(2);
  EXPECT_FALSE(call->isPlaying());
  // Sound comes back on before the wait, and 40 seconds reaches past the third start at 36, so a
  // call that was merely postponed would raise the count.
  store().setInt("SoundState", 0);
  run(40.0);
  EXPECT_EQ(audio().playCount("goat"), 1);  // only the Play() above
}

TEST_F(FarmTest, DriverSwitchOffLeavesCharacterCameraAndJoystickAlone) {
  start(2, 1, 1);
  farm.manager->GeneralCutSceneDriverEnterFunc(true);
  const GO driver = farm.dummyDrivers[1];
  EXPECT_TRUE(active(driver));
  EXPECT_TRUE(driver->GetComponent<game::WayPointHandler>()->enabled());
  EXPECT_TRUE(driver->GetComponent<eng::Animator>()->GetBool("walk"));
  EXPECT_TRUE(active(farm.dummyTrucks[1]->childAt(0)));
  EXPECT_FALSE(active(farm.characterCam));
  EXPECT_FALSE(active(farm.joystic));

  // Switching the driver on has hidden both. They are shown again by hand, because otherwise an
  // off switch that hides them would look the same as one that leaves them alone.
  farm.characterCam->SetActive(true);
  farm.joystic->SetActive(true);
  farm.manager->GeneralCutSceneDriverEnterFunc(false);
  EXPECT_FALSE(active(driver));
  EXPECT_FALSE(driver->GetComponent<game::WayPointHandler>()->enabled());
  EXPECT_FALSE(driver->GetComponent<eng::Animator>()->GetBool("walk"));
  EXPECT_FALSE(active(farm.dummyTrucks[1]->childAt(0)));
  EXPECT_TRUE(active(farm.characterCam));
  EXPECT_TRUE(active(farm.joystic));
}

TEST_F(FarmTest, ParticleFlashShowsTheObjectForOneSecondByName) {
  start(1, 0, 0);
  ASSERT_TRUE(farm.manager->call("ParticleObjectOnOFFFunc", std::string("CheckpointParticles")));
  EXPECT_TRUE(active(farm.particleChkPoint));
  // The two runs bracket the one second: still shown at 0.95, gone by 1.05.
  run(0.95);
  EXPECT_TRUE(active(farm.particleChkPoint));
  run(0.1);
  EXPECT_FALSE(active(farm.particleChkPoint));
}

}  // namespace
}  // namespace leveltest
