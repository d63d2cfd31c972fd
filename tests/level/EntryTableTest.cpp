// What each kind of volume does to the carrier that enters it, row by row; the
// checkpoint-first levels; the checkpoint block.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "FarmFixture.h"
#include "FixturePhysics.h"

namespace leveltest {
namespace {

constexpr int kTruck = 1;  // the rows run with the second truck, so index 0 is no accident

// The table is built before any farm exists, so a row holds functions that look up the carrier and
// the volume in the farm of the running test. An empty before means the row needs no preparation.
struct Row {
  const char* name;
  int mode, level;
  std::function<Carrier&(Farm&)> carrier;
  std::function<GO(Farm&)> volume;
  std::function<void(Farm&)> before;  // state the row starts from, after the scene started
  std::function<void(Farm&, const Carrier&, const GO&)> expect;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

Carrier& truckCarrier(Farm& f) { return f.trucks[kTruck]; }
Carrier& milkWalker(Farm& f) { return f.milkWalker; }
Carrier& animalWalker(Farm& f) { return f.animalWalker; }
Carrier& otherWalker(Farm& f) { return f.otherWalker; }

// Everything that changes hands when a walker boards: the joystick and walking camera go off, the
// driving camera and vehicle controls come on, the camera follows the second truck, and the walker
// (c) disappears.
void expectControlWithTruck(Farm& f, const Carrier& c) {
  EXPECT_FALSE(active(f.joystic));
  EXPECT_FALSE(active(f.characterCam));
  EXPECT_TRUE(active(f.driveCamera));
  EXPECT_EQ(cameraTarget(f.driveCamera), f.trucks[kTruck].obj.get());
  EXPECT_TRUE(active(f.vehicleControls));
  EXPECT_FALSE(active(c.obj));
}

// Once aboard, the arrow to the truck gives way to the next one, and the first marker of route 1
// opens.
void expectFirstRoute(const LevelRoot& L) {
  EXPECT_FALSE(active(L.arrows[0]));
  EXPECT_TRUE(active(L.arrows[1]));
  EXPECT_TRUE(active(L.fp1[0]));
}

// Counts since the last clearing of the log. The table test clears it just before the entry, so
// error lines from starting the scene do not count.
int errorLines() {
  int n = 0;
  for (const auto& l : eng::Log::lines()) n += l.error ? 1 : 0;
  return n;
}

// Looks at the component and not at its object: a stopped walker stays visible and active with
// only its controller off.
bool controllerEnabled(const Carrier& c) {
  return c.obj->GetComponent<LeftJoystickPlayerController>()->enabled();
}

const Row kRows[] = {
    {"NewParkingLevel0StartsTheTrailerCutScene", 1, 0, truckCarrier,
     [](Farm& f) { return f.milk[0].firstBay; }, nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       // The bay is used up and remembered in parkingObj, and park1 marks it as being handled.
       // Everything the player drove with is put away for the length of the cut scene.
       EXPECT_FALSE(active(v));
       EXPECT_TRUE(c.rules->park1);
       EXPECT_EQ(c.rules->parkingObj.get(), v.get());
       EXPECT_FALSE(active(f.vehicleControls));
       EXPECT_FALSE(active(c.obj));  // Trucks[v]: the cut-scene truck takes over
       EXPECT_TRUE(active(f.cutSceneTrucks[kTruck]));
       EXPECT_TRUE(active(f.camAttachTrailers[0]));
       EXPECT_TRUE(active(f.blackImage));
       EXPECT_FALSE(c.rules->i);
     }},
    {"NewParkingWhileABayIsHandledIsOnlySwitchedOff", 1, 3, truckCarrier,
     [](Farm& f) { return f.milk[3].destinationBay; },
     [](Farm& f) {
       // A park1 that is already set stands for a bay still being handled. The destination bay is
       // switched on by hand, since otherwise finding it off afterwards would prove nothing.
       f.trucks[kTruck].rules->park1 = true;
       f.trucks[kTruck].rules->i = true;
       f.milk[3].destinationBay->SetActive(true);
     },
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_FALSE(active(v));
       // The bay was neither remembered nor acted upon: no cut scene took the truck away, the
       // level root stays on and no completion is scheduled.
       EXPECT_FALSE(c.rules->parkingObj);
       EXPECT_TRUE(active(c.obj));
       EXPECT_TRUE(active(f.milk[3].root));
       EXPECT_FALSE(c.rules->IsInvoking("Game_Complete"));
       EXPECT_FALSE(eng::Log::contains("Its Work"));
     }},
    {"NewParkingLevel1IsTheOnlyBay", 1, 1, truckCarrier, [](Farm& f) { return f.milk[1].firstBay; },
     nullptr,
     [](Farm&, const Carrier& c, const GO& v) {
       // This level has no trailer run, so its first bay already ends it: the truck is frozen by
       // making it kinematic and Game_Complete is scheduled rather than called at once.
       EXPECT_FALSE(active(v));  // parking2[1]
       EXPECT_TRUE(c.rules->i);
       EXPECT_TRUE(isKinematic(c.obj));
       EXPECT_TRUE(c.rules->IsInvoking("Game_Complete"));
     }},
    {"NewParkingWithTheTankerOnIsTheDestination", 1, 6, truckCarrier,
     [](Farm& f) { return f.milk[6].destinationBay; },
     [](Farm& f) { f.trucks[kTruck].rules->i = true; },
     [](Farm&, const Carrier& c, const GO& v) {
       EXPECT_FALSE(active(v));  // parking3[6]
       // This log line appears when a bay is taken as the destination; the row with a bay already
       // in hand checks that it is missing.
       EXPECT_TRUE(eng::Log::contains("Its Work"));
       EXPECT_TRUE(isKinematic(c.obj));
       EXPECT_TRUE(c.rules->IsInvoking("Game_Complete"));
     }},
    {"NewParkingLevel5FirstBayResetsTheMarkerCount", 1, 5, truckCarrier,
     [](Farm& f) { return f.milk[5].firstBay; },
     [](Farm& f) { f.trucks[kTruck].rules->chkPointNo = 2; },
     [](Farm& f, const Carrier& c, const GO&) {
       // The two markers counted on the way here belong to the finished list. Were the count to
       // stay at 2, the next list would open in the wrong place.
       EXPECT_EQ(c.rules->chkPointNo, 0);
       EXPECT_FALSE(active(f.driveCamera));
       EXPECT_FALSE(active(f.vehicleControls));
       EXPECT_TRUE(active(f.blackImage));
       EXPECT_TRUE(active(f.cutSceneTrucks[kTruck]));
       EXPECT_TRUE(active(f.camAttachTrailers[5]));
       EXPECT_FALSE(active(c.obj));
     }},
    {"DoorBoardsTheTruckInACheckpointFirstLevel", 1, 7, milkWalker,
     [](Farm& f) { return f.doors[kTruck]; }, nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_FALSE(active(v));
       expectFirstRoute(f.milk[7]);
       // Level 7 is one of the checkpoint-first levels, so boarding raises the manager's flag. The
       // next row boards in level 2, which is not, and expects the flag to stay down.
       EXPECT_TRUE(f.manager->chkPointFirst);
       expectControlWithTruck(f, c);
     }},
    {"DoorBoardsTheTruckInARouteTwoListLevel", 1, 2, milkWalker,
     [](Farm& f) { return f.doors[kTruck]; }, nullptr,
     [](Farm& f, const Carrier& c, const GO&) {
       expectFirstRoute(f.milk[2]);
       EXPECT_FALSE(f.manager->chkPointFirst);
       expectControlWithTruck(f, c);
     }},
    {"Ani1parkStopsTheWalkerAndSendsTheDriver", 2, 1, animalWalker,
     [](Farm& f) { return f.animal[1].aniFirst; }, nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_FALSE(active(v));  // AniParking1[1]
       // The walker is snapped to the middle of the spot in the ground plane, while its height is
       // set to a fixed 1.5 and not taken from the volume.
       EXPECT_FLOAT_EQ(pos(c.obj).x, pos(v).x);
       EXPECT_FLOAT_EQ(pos(c.obj).z, pos(v).z);
       EXPECT_FLOAT_EQ(pos(c.obj).y, 1.5f);
       EXPECT_FALSE(c.obj->GetComponent<eng::Animator>()->GetBool("IsRuning"));
       EXPECT_FALSE(controllerEnabled(c));
       // Unlike in boarding, the walker stays in view: the dummy driver walks to the truck first,
       // and his arrival is what removes the walker.
       EXPECT_TRUE(active(c.obj));
       const GO driver = f.dummyDrivers[kTruck];
       EXPECT_TRUE(active(driver));
       EXPECT_TRUE(driver->GetComponent<game::WayPointHandler>()->enabled());
       EXPECT_TRUE(driver->GetComponent<eng::Animator>()->GetBool("walk"));
       EXPECT_FALSE(active(f.characterCam));
       EXPECT_FALSE(active(f.joystic));
     }},
    {"Ani3parkBoardsWithoutACutScene", 2, 4, animalWalker,
     [](Farm& f) { return f.animal[4].aniFirst; }, nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_FALSE(active(v));
       expectControlWithTruck(f, c);
       expectFirstRoute(f.animal[4]);
       EXPECT_TRUE(f.animalsSounds[4]->isPlaying());
       // No driver is sent, because in this level control passes to the truck during the entry
       // itself.
       EXPECT_FALSE(active(f.dummyDrivers[kTruck]));
     }},
    {"MenstopStopsAnimalmanager", 2, 0, animalWalker, [](Farm& f) { return f.animal[0].menstop; },
     nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       // The walker is stopped by both its animation and its controller. With only one of them off
       // it would run on the spot or slide along.
       EXPECT_FALSE(c.rules->ani->GetBool("IsRuning"));
       EXPECT_FALSE(controllerEnabled(c));
       EXPECT_FALSE(active(v));
       EXPECT_TRUE(active(f.notifyImg));
     }},
    {"MenstopIgnoresAnyOtherWalker", 2, 0, otherWalker, [](Farm& f) { return f.animal[0].menstop; },
     nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       // The same volume with a different walker: it keeps running and the volume stays on, still
       // waiting for the carrier it was made for.
       EXPECT_TRUE(c.rules->ani->GetBool("IsRuning"));
       EXPECT_TRUE(controllerEnabled(c));
       EXPECT_TRUE(active(v));
       EXPECT_FALSE(active(f.notifyImg));
     }},
    {"WaterFailsTheLevel", 1, 2, truckCarrier,
     [](Farm& f) {
       // The farm has no water of its own, so the row makes the volume when the test asks for it.
       return f.volume("Pond", "water", nullptr, {0, 0, 0});
     },
     nullptr,
     [](Farm& f, const Carrier&, const GO& v) {
       EXPECT_TRUE(active(f.overPanel));
       // Water is not used up by an entry, unlike the bays and spots.
       EXPECT_TRUE(active(v));
     }},
    // Volumes placed for one carrier leave the other untouched: no cut scene, no boarding,
    // no bay handling, and no error line.
    {"PenSpotIgnoresTheTruck", 2, 1, truckCarrier, [](Farm& f) { return f.animal[1].aniFirst; },
     nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       // An entry by the wrong carrier must not use up the spot, or the walker could no longer
       // trigger it.
       EXPECT_TRUE(active(v));
       EXPECT_TRUE(active(c.obj));
       EXPECT_FALSE(active(f.dummyDrivers[kTruck]));
       EXPECT_EQ(errorLines(), 0);
     }},
    {"BoardingSpotIgnoresTheTruck", 2, 4, truckCarrier,
     [](Farm& f) { return f.animal[4].aniFirst; }, nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_TRUE(active(v));
       EXPECT_TRUE(active(c.obj));
       EXPECT_FALSE(f.animalsSounds[4]->isPlaying());
       EXPECT_EQ(errorLines(), 0);
     }},
    {"DoorIgnoresTheTruck", 1, 2, truckCarrier, [](Farm& f) { return f.doors[kTruck]; }, nullptr,
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_TRUE(active(v));
       EXPECT_TRUE(active(c.obj));
       // Boarding would have switched this arrow on, so finding it off shows that no part of the
       // boarding ran.
       EXPECT_FALSE(active(f.milk[2].arrows[1]));
       EXPECT_EQ(errorLines(), 0);
     }},
    {"BayIgnoresTheWalker", 1, 0, milkWalker, [](Farm& f) { return f.milk[0].firstBay; },
     [](Farm& f) { f.milk[0].firstBay->SetActive(true); },
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_TRUE(active(v));
       EXPECT_FALSE(c.rules->park1);
       EXPECT_FALSE(active(f.cutSceneTrucks[kTruck]));
       EXPECT_EQ(errorLines(), 0);
     }},
    {"CheckPointAdvancesTheRoute", 1, 4, truckCarrier, [](Farm& f) { return f.milk[4].fp1[0]; },
     [](Farm& f) { f.manager->chkPointFirst = true; },
     [](Farm& f, const Carrier& c, const GO& v) {
       EXPECT_FALSE(active(v));
       EXPECT_TRUE(c.rules->chkPointOneTime);
       EXPECT_EQ(c.rules->chkPointNo, 1);
       EXPECT_TRUE(active(f.milk[4].fp1[1]));
     }},
};

class EntryTable : public FarmTest, public testing::WithParamInterface<Row> {};

// The order matters. The scene starts first, because before changes started state and may override
// it. The volume is fetched after that, and the log is cleared last, so every log check in a row
// speaks about the entry alone.
TEST_P(EntryTable, RowStepsRunInOrder) {
  const Row& row = GetParam();
  start(row.mode, row.level, kTruck);
  if (row.before) row.before(farm);
  Carrier& carrier = row.carrier(farm);
  const GO v = row.volume(farm);
  eng::Log::clear();
  carrier.rules->EnterVolume(*v);
  row.expect(farm, carrier, v);
  // Checked for every row, since a bad index is reported in the log and could otherwise pass
  // unnoticed.
  EXPECT_FALSE(eng::Log::contains("Index out of range")) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, EntryTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& p) { return p.param.name; });

TEST_F(FarmTest, BoardingNoticeIsTyped) {
  start(1, 0, 0);
  farm.milkWalker.rules->EnterVolume(*farm.doors[0]);
  // The text has 35 characters, so typing takes at most 140 frames, about 2.3 s at 60 frames a
  // second.
  run(3.0);  // typed out (at most 4 frames a character), not yet cleared (2.5 s hold)
  EXPECT_EQ(farm.notifyTxt->text, "Now Find Parking and Attach Trailer");
}

struct MaskCase {
  int level;
  bool first;
};

class CheckpointFirst : public testing::TestWithParam<MaskCase> {};

// Needs no farm, because the question is answered by a static function from the level index alone.
TEST_P(CheckpointFirst, OnlyMilkLevels4789) {
  EXPECT_EQ(game::Milk_Level_Parking::isCheckpointFirstLevel(GetParam().level), GetParam().first);
}

// Beyond the ten real levels come indexes that must simply give false. The low five bits of -28
// are 4, so a bit test that shifted by the raw index could take it for level 4; the int limits
// probe the same range check from both ends.
INSTANTIATE_TEST_SUITE_P(Levels, CheckpointFirst,
                         testing::Values(MaskCase{0, false}, MaskCase{1, false}, MaskCase{2, false},
                                         MaskCase{3, false}, MaskCase{4, true}, MaskCase{5, false},
                                         MaskCase{6, false}, MaskCase{7, true}, MaskCase{8, true},
                                         MaskCase{9, true}, MaskCase{10, false},
                                         MaskCase{42, false}, MaskCase{-1, false},
                                         MaskCase{-28, false}, MaskCase{INT_MIN, false},
                                         MaskCase{INT_MAX, false}));

// Three markers are entered at about 0, 0.05 and 0.12 s. The second falls inside the tenth of a
// second after the first and does not count. The third comes only 0.07 s after the second yet
// counts, so the interval runs from the last marker that counted, and an ignored one does not
// extend it.
TEST_F(FarmTest, CheckpointWithinATenthOfASecondIsSwitchedOffWithoutAdvancing) {
  start(1, 3, 0);  // before the first bay, level 3 advances route 2's list
  auto& rules = *farm.trucks[0].rules;
  const auto& fp1 = farm.milk[3].fp1;
  const auto& fp2 = farm.milk[3].fp2;
  // All three are switched on by hand, so that each can be entered whatever the route has opened
  // so far.
  for (const GO& v : {fp1[0], fp1[1], fp2[0]}) v->SetActive(true);
  rules.EnterVolume(*fp1[0]);
  EXPECT_EQ(rules.chkPointNo, 1);
  // The new count is the index of the marker that opens next: after one marker, entry 1 of route
  // 2's list.
  EXPECT_TRUE(active(fp2[1]));
  run(0.05);
  rules.EnterVolume(*fp1[1]);
  EXPECT_FALSE(active(fp1[1]));
  EXPECT_EQ(rules.chkPointNo, 1);
  EXPECT_FALSE(active(fp2[2]));
  run(0.07);
  rules.EnterVolume(*fp2[0]);
  EXPECT_EQ(rules.chkPointNo, 2);
  EXPECT_TRUE(active(fp2[2]));
}

}  // namespace
}  // namespace leveltest
