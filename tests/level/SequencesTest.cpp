// The bays' outcomes over time: finish camera and completion, the end of the trailer cut
// scene, the Animal bay held for 20 physics steps, water, the Animal hand-over and the
// checkpoint sequences.

#include <gtest/gtest.h>

#include <functional>

#include "FarmFixture.h"
#include "FixturePhysics.h"

namespace leveltest {
namespace {

// Runs the scene to `t` seconds after the moment `since` was taken.
class Clock {
 public:
  explicit Clock(eng::Runtime& rt) : rt_(rt), t0_(rt.time().time) {}
  // Runs just the time still missing, so the overshoot of earlier calls does not add up: to(0.95)
  // then to(1.05) runs about 0.1 s. Targets must go up.
  void to(double t) { rt_.runFor(t0_ + t - rt_.time().time); }

 private:
  eng::Runtime& rt_;
  double t0_;
};

struct FinishCase {
  const char* name;
  int mode, level;
  std::function<void(Farm&)> trigger;
  // Seconds after the trigger: camera switch, completion sound, completion panel. The sound is 5 s
  // after the camera in each row, while the panel's delay varies.
  double camAfter, soundAt, panelAt;
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

// Stands in for physics: each call counts as one step in the bay for truck 0, without time
// passing.
void holdInAnimalBay(Farm& f, int level, int steps) {
  for (int n = 0; n < steps; ++n) f.trucks[0].rules->StayInVolume(*f.animal[level].aniBay);
}

const FinishCase kFinishes[] = {
    {"MilkLevel0AfterTheCutScene", 1, 0,
     [](Farm& f) { f.trucks[0].rules->GeneralFunc(f.milk[0].firstBay); }, 1.0, 6.0, 8.0},
    {"MilkLevel1AtItsBay", 1, 1,
     [](Farm& f) { f.trucks[0].rules->EnterVolume(*f.milk[1].firstBay); }, 0.5, 5.5, 9.0},
    {"MilkDestinationBay", 1, 8,
     [](Farm& f) {
       // Sets the state the first bay leaves behind, since TrailerAttached finds i true once the
       // tanker is on; without it the case would have to play route 1 first.
       f.trucks[0].rules->i = true;
       f.trucks[0].rules->EnterVolume(*f.milk[8].destinationBay);
     },
     0.3, 5.3, 8.0},
    {"AnimalBay", 2, 2, [](Farm& f) { holdInAnimalBay(f, 2, 20); }, 1.0, 6.0, 8.0},
};

class Finish : public FarmTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(Finish, ControlsOffAtOnceCameraAfterTSoundFiveSecondsLaterPanelByName) {
  const FinishCase& c = GetParam();
  start(c.mode, c.level, 0);
  // These are built off, so they are switched on here; otherwise the checks that they go off could
  // pass without the rules doing anything.
  farm.vehicleControls->SetActive(true);
  farm.driveCamera->SetActive(true);
  for (const GO& cam : farm.camAttachTrailers) cam->SetActive(true);
  Clock clock(rt);
  c.trigger(farm);

  EXPECT_FALSE(active(farm.vehicleControls));
  EXPECT_TRUE(isKinematic(farm.trucks[0].obj));
  EXPECT_TRUE(farm.trucks[0].rules->IsInvoking("Game_Complete"));
  // Checks sit 0.05 s on either side of each expected moment, so a delay that shifts by more than
  // that fails.
  clock.to(c.camAfter - 0.05);
  EXPECT_TRUE(active(farm.driveCamera));
  EXPECT_FALSE(active(farm.finishCam));
  clock.to(c.camAfter + 0.05);
  EXPECT_FALSE(active(farm.driveCamera));
  EXPECT_TRUE(active(farm.finishCam));
  // The Milk finish closes the level's trailer camera; the Animal one touches none.
  for (int m = 0; m < 10; ++m) {
    // In Milk level 8 camera 8 must be off and the other nine still on; in Animal mode all ten
    // stay on.
    EXPECT_EQ(active(farm.camAttachTrailers[m]), !(c.mode == 1 && m == c.level)) << m;
  }
  clock.to(c.soundAt - 0.05);
  EXPECT_EQ(audio().playCount("complete"), 0);
  clock.to(c.soundAt + 0.05);
  EXPECT_EQ(audio().playCount("complete"), 1);
  clock.to(c.panelAt - 0.05);
  EXPECT_FALSE(active(farm.completePanel));
  clock.to(c.panelAt + 0.05);
  EXPECT_TRUE(active(farm.completePanel));
  // The Milk finish keeps the truck held; the Animal bay lets it go after 1.5 s.
  EXPECT_EQ(isKinematic(farm.trucks[0].obj), c.mode == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Finish, testing::ValuesIn(kFinishes),
                         [](const testing::TestParamInfo<FinishCase>& p) { return p.param.name; });

class TrailerAttached : public FarmTest, public testing::WithParamInterface<int> {};

TEST_P(TrailerAttached, TruckStandsInTheBayWithTheTankerAndRouteTwoShows) {
  const int level = GetParam();
  start(1, level, 1);
  auto& truck = farm.trucks[1];
  LevelRoot& L = farm.milk[level];
  farm.milkWalker.rules->EnterVolume(*farm.doors[1]);
  run(4.5);  // the boarding notice has come and gone
  for (const GO& v : L.fp1) v->SetActive(true);
  truck.rules->EnterVolume(*L.fp1[0]);  // one checkpoint before the bay
  // Outlasts the short chkPointOneTime block that a checkpoint sets, which the last test here
  // finds gone after 0.12 s.
  run(0.2);
  truck.rules->EnterVolume(*L.firstBay);
  // The cut scene hides the truck. If it did not, the checks that it comes back would mean
  // nothing, so the test stops here.
  ASSERT_FALSE(active(truck.obj));
  if (level == 2) farm.manager->chkPointFirst = true;  // only levels 4, 7, 8, 9 clear it

  // Ends the cut scene directly with the bay the rules hold in parkingObj, instead of waiting for
  // the trailer to drive its route.
  truck.rules->GeneralFunc(truck.rules->parkingObj);
  EXPECT_TRUE(active(truck.obj));
  EXPECT_TRUE(active(farm.tankers[1]));
  EXPECT_FALSE(active(farm.standingTankers[level]));
  EXPECT_FALSE(active(farm.cutSceneTrucks[1]));
  EXPECT_FALSE(active(farm.camAttachTrailers[level]));
  EXPECT_TRUE(active(farm.particles));
  EXPECT_FLOAT_EQ(pos(truck.obj).x, pos(L.firstBay).x);
  EXPECT_FLOAT_EQ(pos(truck.obj).z, pos(L.firstBay).z);
  // Only x and z come from the bay, which lies at y 0; the height is 0.5. In level 2 the truck
  // ends at (590, 0.5, 10).
  EXPECT_FLOAT_EQ(pos(truck.obj).y, 0.5f);
  EXPECT_NEAR(truck.obj->transform().eulerAngles().y, 45.0f, 1e-3);
  EXPECT_TRUE(truck.rules->i);
  EXPECT_FALSE(truck.rules->park1);
  EXPECT_TRUE(active(farm.vehicleControls));
  EXPECT_TRUE(active(farm.driveCamera));
  EXPECT_FALSE(active(L.arrows[1]));
  EXPECT_TRUE(active(L.arrows[2]));
  EXPECT_TRUE(active(L.fp2[0]));
  // True for level 2, where the flag set above must survive, and false for level 4, where the
  // rules clear it.
  EXPECT_EQ(farm.manager->chkPointFirst, level == 2);
  EXPECT_TRUE(isKinematic(truck.obj));
  // The truck is held for about 1.5 s: still kinematic at 1.45, free at 1.55.
  run(1.45);
  EXPECT_TRUE(isKinematic(truck.obj));
  run(0.1);
  EXPECT_FALSE(isKinematic(truck.obj));
  run(2.45);  // typed out (at most 4 frames a character), not yet cleared (2.5 s hold)
  EXPECT_EQ(farm.notifyTxt->text, " Now follow checkPoint to reach destination ");

  // The marker count restarted at the bay: the next checkpoint shows route 2's marker 1.
  truck.rules->EnterVolume(*L.fp2[0]);
  EXPECT_EQ(truck.rules->chkPointNo, 1);
  EXPECT_TRUE(active(L.fp2[1]));
}

INSTANTIATE_TEST_SUITE_P(Levels, TrailerAttached, testing::Values(2, 4));

TEST_F(FarmTest, AnimalBayCompletesOnTheTwentiethStepExactly) {
  start(2, 1, 0);
  auto& rules = *farm.trucks[0].rules;
  farm.animal[1].aniBay->SetActive(true);  // the route shows it
  holdInAnimalBay(farm, 1, 19);
  EXPECT_TRUE(active(farm.slider->gameObject().shared_from_this()));
  EXPECT_FLOAT_EQ(farm.slider->value(), 47.5f);
  EXPECT_TRUE(active(farm.animal[1].aniBay));
  EXPECT_FALSE(rules.IsInvoking("Game_Complete"));
  holdInAnimalBay(farm, 1, 1);
  // 2.5 and its multiples up to 50 are exact in a float, so plain equality holds; the value stays
  // readable after the slider is hidden.
  EXPECT_EQ(farm.slider->value(), 50.0f);
  EXPECT_FALSE(active(farm.animal[1].aniBay));
  EXPECT_FALSE(active(farm.slider->gameObject().shared_from_this()));
  EXPECT_TRUE(rules.IsInvoking("Game_Complete"));
}

TEST_F(FarmTest, AnimalBayProgressCarriesOverWhenTheTruckLeaves) {
  start(2, 0, 0);
  auto& rules = *farm.trucks[0].rules;
  // 12 steps give 30 and leaving keeps it, so 7 more reach 47.5 and the eighth 50. A Milk bay
  // resets instead, as LeavingAMilkBayResetsTheBayState shows.
  holdInAnimalBay(farm, 0, 12);
  rules.LeaveVolume(*farm.animal[0].aniBay);
  EXPECT_FLOAT_EQ(rules.parkingvalue, 30.0f);
  EXPECT_TRUE(active(farm.slider->gameObject().shared_from_this()));
  holdInAnimalBay(farm, 0, 7);
  EXPECT_FALSE(rules.IsInvoking("Game_Complete"));
  holdInAnimalBay(farm, 0, 1);
  EXPECT_TRUE(rules.IsInvoking("Game_Complete"));
}

TEST_F(FarmTest, AnimalBayWithASliderEndingBelowFiftyNeverCompletes) {
  start(2, 0, 0);
  // Progress is bounded by the slider's maximum, so it sticks at 40 where 100 steps of 2.5 would
  // otherwise give 250, and the 50 that completes is not reached.
  farm.slider->maxValue = 40.0f;
  farm.animal[0].aniBay->SetActive(true);
  holdInAnimalBay(farm, 0, 100);
  EXPECT_FALSE(farm.trucks[0].rules->IsInvoking("Game_Complete"));
  EXPECT_TRUE(active(farm.animal[0].aniBay));
}

TEST_F(FarmTest, LeavingAMilkBayResetsTheBayState) {
  start(1, 2, 0);
  auto& rules = *farm.trucks[0].rules;
  rules.park1 = true;
  rules.parkingvalue = 12.5f;
  farm.slider->gameObject().SetActive(true);
  rules.LeaveVolume(*farm.milk[2].firstBay);
  EXPECT_EQ(eng::Log::count("Calling"), 1);
  EXPECT_FALSE(active(farm.slider->gameObject().shared_from_this()));
  EXPECT_FALSE(rules.park1);
  EXPECT_EQ(rules.parkingvalue, 0.0f);
}

class Water : public FarmTest, public testing::WithParamInterface<bool> {};

TEST_P(Water, FailsTheLevelAsVolumeOrAsSolid) {
  start(1, 2, 0);
  GO water = farm.object("River", "water");
  auto& rules = *farm.trucks[0].rules;
  // True enters the water as a trigger volume, false hits it as a solid; both must lead to the
  // fail panel.
  if (GetParam()) {
    rules.EnterVolume(*water);
  } else {
    rules.CollideWith(*water);
  }
  EXPECT_TRUE(active(farm.overPanel));
  EXPECT_FALSE(active(farm.completePanel));
}

INSTANTIATE_TEST_SUITE_P(BothWays, Water, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                           return p.param ? "ByTrigger" : "ByCollision";
                         });

struct HandOver {
  int level;
  int animal;  // index into the farm's [horse, cow, goat, sheep]; -1 none
  const char* call;
};

void PrintTo(const HandOver& c, std::ostream* os) { *os << "level " << c.level; }

class AfterParkingAnimal : public FarmTest, public testing::WithParamInterface<HandOver> {};

TEST_P(AfterParkingAnimal, TruckTakesOverWithTheLevelsAnimalCaged) {
  const HandOver& c = GetParam();
  start(2, c.level, 1);
  farm.driveCamera->SetActive(false);
  auto& walker = farm.animalWalker;
  walker.rules->AfterParkingAnimal();

  const LevelRoot& L = farm.animal[c.level];
  const GO truck = farm.trucks[1].obj;
  EXPECT_FALSE(active(L.arrows[0]));
  EXPECT_TRUE(active(L.arrows[1]));
  EXPECT_TRUE(active(L.fp1[0]));
  EXPECT_EQ(walker.rules->Truck.get(), truck.get());
  // The marker is truckpos, not Truckpos, whose yaw is 10 times the level plus 5 and so never the
  // 30 checked next.
  EXPECT_TRUE(near(pos(truck), pos(L.truckpos)));
  EXPECT_NEAR(truck->transform().eulerAngles().y, 30.0f, 1e-3);
  EXPECT_FALSE(active(farm.joystic));
  EXPECT_FALSE(active(farm.characterCam));
  EXPECT_TRUE(active(farm.driveCamera));
  EXPECT_EQ(cameraTarget(farm.driveCamera), truck.get());
  EXPECT_TRUE(active(farm.vehicleControls));
  EXPECT_FALSE(active(farm.dummyTrucks[1]));
  for (int a = 0; a < 4; ++a) {
    // With animal at -1, as in level 4, no index matches and all four must be off. Truck 0's cage
    // is checked too, as the animal must be on the chosen truck.
    EXPECT_EQ(active(farm.animals[a][1]), a == c.animal) << a;
    EXPECT_FALSE(active(farm.animals[a][0])) << a;
  }
  EXPECT_TRUE(active(farm.truckCages[1]));
  EXPECT_FALSE(walker.rules->chracter->activeSelf());
  EXPECT_FALSE(active(walker.obj));
  if (c.call) {
    EXPECT_EQ(audio().playCount(c.call), 1);
    run(40.0);
    // The call plays at once and then repeats: two more within 40 s.
    EXPECT_EQ(audio().playCount(c.call), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterParkingAnimal,
                         testing::Values(HandOver{0, 0, "horse"}, HandOver{1, 1, "cow"},
                                         HandOver{2, 2, "goat"}, HandOver{3, 3, "sheep"},
                                         HandOver{4, -1, nullptr}));

struct CheckpointCase {
  int mode, level;
  bool chkPointFirst;
  int list;  // 1 or 2: where marker 1 is shown
  const char* line;
};

void PrintTo(const CheckpointCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level << " first " << c.chkPointFirst;
}

class CheckpointAdvance : public FarmTest, public testing::WithParamInterface<CheckpointCase> {};

TEST_P(CheckpointAdvance, ShowsTheNextMarkerWithSoundAndFlash) {
  const CheckpointCase& c = GetParam();
  start(c.mode, c.level, 0);
  farm.manager->chkPointFirst = c.chkPointFirst;
  const LevelRoot& L = c.mode == 1 ? farm.milk[c.level] : farm.animal[c.level];
  auto& rules = *farm.trucks[0].rules;
  L.fp1[0]->SetActive(true);
  // Drops what start logged, so the counts cover the checkpoint event alone.
  eng::Log::clear();
  rules.EnterVolume(*L.fp1[0]);
  // Marker 1 can come from either list although the gate entered is in the first: Milk level 2
  // with chkPointFirst false goes on at fp2[1].
  const GO shown = c.list == 1 ? L.fp1[1] : L.fp2[1];
  EXPECT_TRUE(active(shown));
  EXPECT_EQ(audio().playCount("checkpoint"), 1);
  EXPECT_TRUE(active(farm.particleChkPoint));
  for (const char* line : {"If Works", "else Works"}) {
    // Reads as (line given and equal) ? 1 : 0, so a null line expects neither text, and the null
    // check keeps std::string from being built from null.
    EXPECT_EQ(eng::Log::count(line), c.line && std::string(c.line) == line ? 1 : 0) << line;
  }
  // The flash lasts about 0.9 s: on at 0.85, off at 0.95.
  run(0.85);
  EXPECT_TRUE(active(farm.particleChkPoint));
  run(0.1);
  EXPECT_FALSE(active(farm.particleChkPoint));
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckpointAdvance,
                         testing::Values(CheckpointCase{1, 4, true, 1, "If Works"},
                                         CheckpointCase{1, 2, false, 2, "else Works"},
                                         CheckpointCase{2, 0, false, 1, nullptr},
                                         CheckpointCase{2, 3, true, 1, nullptr}));

TEST_F(FarmTest, CheckpointAtTheRoutesLastMarkerAdvancesNothingButStillBlocksAndFlashesOff) {
  start(2, 0, 0);
  auto& rules = *farm.trucks[0].rules;
  const LevelRoot& L = farm.animal[0];
  // With one entry there is no marker after index 0, so the count stays 0 and no sound plays.
  L.route->chkPointsAndFP1 = {L.aniBay};  // a route that is only its end
  // Lit by hand, because no advance lights it here; the later checks show that the entry still
  // starts the timer that turns it off.
  farm.particleChkPoint->SetActive(true);
  GO gate = farm.volume("LoneCheck", "CheckPoint", L.root, {0, 0, 0});
  rules.EnterVolume(*gate);
  EXPECT_EQ(rules.chkPointNo, 0);
  EXPECT_EQ(audio().playCount("checkpoint"), 0);
  EXPECT_TRUE(rules.chkPointOneTime);
  run(0.12);
  EXPECT_FALSE(rules.chkPointOneTime);
  EXPECT_TRUE(active(farm.particleChkPoint));
  run(0.8);
  EXPECT_FALSE(active(farm.particleChkPoint));
}

}  // namespace
}  // namespace leveltest
