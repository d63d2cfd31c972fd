// The cut-scene mover, the scrolling arrows and the waypoint drawing.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "FarmFixture.h"
#include "FixturePhysics.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/ArrowAnimation.h"
#include "game/level/GizmosWayPointShower.h"

namespace leveltest {
namespace {

// The mover of the given mode, started and standing still.
std::shared_ptr<game::WayPointHandler> startedMover(Farm& f, eng::Runtime& rt, int mode) {
  // In mode 2 the manager switches the driver on; otherwise the cut-scene truck is switched on
  // directly. The speed is zeroed before the first frame, so the mover can start without leaving
  // its place. That frame also leaves a real delta time behind, which the tests rely on when they
  // call StopFollowPlayer themselves.
  GO obj;
  if (mode == 2) {
    f.manager->GeneralCutSceneDriverEnterFunc(true);
    obj = f.dummyDrivers[0];
  } else {
    obj = f.cutSceneTrucks[0];
    obj->SetActive(true);
  }
  auto mover = obj->GetComponent<game::WayPointHandler>();
  mover->MoveSpeed = 0.0f;
  rt.frame(1.0 / 60);
  return mover;
}

struct Radius {
  int mode;
  float distance;
  bool arrives;
};

// Found by the test framework through argument-dependent lookup; it makes a failing case print as
// text instead of raw bytes.
void PrintTo(const Radius& c, std::ostream* os) {
  *os << "mode " << c.mode << " at " << c.distance;
}

class ArrivalRadius : public FarmTest, public testing::WithParamInterface<Radius> {};

// The mover is set down just inside or outside the radius of its last waypoint and given a single
// step. Arrival then has to trigger the whole hand-over of its mode within that same call, and a
// miss has to leave the flag unset.
TEST_P(ArrivalRadius, LastWaypointCountsWithinFiveForTrucksAndThreeForDrivers) {
  const Radius& c = GetParam();
  start(c.mode, 0, 0);
  auto mover = startedMover(farm, rt, c.mode);
  auto route = mover->WayPoints.lock();
  ASSERT_TRUE(route);
  const GO last = route->childAt(route->childCount() - 1);
  // Aims the mover straight at the last waypoint, so the route before it need not be travelled.
  mover->pointer = static_cast<int>(route->childCount()) - 1;
  // Off to the side and above: the full 3D distance counts.
  mover->gameObject().transform().setPosition(pos(last) +
                                              glm::normalize(glm::vec3(1, 1, 1)) * c.distance);
  // Despite its name this call performs one step of following: it steers, moves and tests for
  // arrival.
  mover->StopFollowPlayer();
  const bool reached = c.mode == 2 ? farm.manager->driverReached : farm.manager->truckReached;
  EXPECT_EQ(reached, c.arrives);
  if (c.arrives) {
    EXPECT_EQ(mover->pointer, 0);
    EXPECT_TRUE(active(farm.blackImage));
    if (c.mode == 2) {
      EXPECT_FALSE(active(farm.animalWalker.obj));  // the hand-over ran
      EXPECT_FALSE(active(farm.dummyDrivers[0]));
    } else {
      EXPECT_TRUE(active(farm.tankers[0]));  // the trailer is attached
      EXPECT_FALSE(active(farm.cutSceneTrucks[0]));
    }
  }
}

// Each pair straddles its limit by a hundredth, which also keeps the two limits apart: a driver at
// 3.01 would be well inside the radius for trucks.
INSTANTIATE_TEST_SUITE_P(Table, ArrivalRadius,
                         testing::Values(Radius{2, 2.99f, true}, Radius{2, 3.01f, false},
                                         Radius{1, 4.99f, true}, Radius{1, 5.01f, false}));

// A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
// keeps a rounding excess from turning the arc cosine into NaN. For a quarter turn the dot product
// is about 0.707, whose arc cosine of 45 degrees doubles to 90.
float angleBetween(glm::quat a, glm::quat b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// Each step covers the fraction dt * RotationSpeed of the angle still left. With a dt of 1/60 and
// a speed of 1, a 90 degree error shrinks to 88.5. The mover stands still, so the direction to the
// waypoint does not change between the two steps.
TEST_F(FarmTest, SteeringTurnsByFrameTimeTimesRotationSpeedAndNeverPastTheTarget) {
  start(2, 0, 0);
  auto mover = startedMover(farm, rt, 2);
  auto& t = mover->gameObject().transform();
  mover->pointer = 0;
  const GO wp = mover->WayPoints->childAt(0);
  t.setPosition(pos(wp) + glm::vec3(-20, 0, 0));  // the waypoint lies along +x
  t.setRotation(glm::quat(1, 0, 0, 0));           // facing +z: 90 degrees off

  mover->RotationSpeed = 1.0f;
  mover->StopFollowPlayer();
  const float dt = static_cast<float>(eng::Time::deltaTime());
  EXPECT_NEAR(angleBetween(t.rotation(), mover->TargetRotation), 90.0f * (1.0f - dt), 0.05f);

  // At 1/60 s the raw fraction would be about 16.7, and without the cap the turn would swing far
  // beyond the target.
  mover->RotationSpeed = 1000.0f;  // dt * 1000 is far above 1: it counts as 1
  mover->StopFollowPlayer();
  EXPECT_NEAR(angleBetween(t.rotation(), mover->TargetRotation), 0.0f, 0.05f);
  EXPECT_TRUE(near(t.forward(), {1, 0, 0}, 1e-3f));
}

// With turning switched off the mover keeps facing +z while the waypoint lies along +x, so the two
// directions cannot be confused. The step must be 6 * dt along z, or 0.1 at 1/60 s.
TEST_F(FarmTest, MoverGoesAlongItsOwnForwardNotStraightAtTheWaypoint) {
  start(2, 0, 0);
  auto mover = startedMover(farm, rt, 2);
  auto& t = mover->gameObject().transform();
  mover->pointer = 0;
  const GO wp = mover->WayPoints->childAt(0);
  t.setPosition(pos(wp) + glm::vec3(-20, 0, 0));
  t.setRotation(glm::quat(1, 0, 0, 0));
  mover->RotationSpeed = 0.0f;
  mover->MoveSpeed = 6.0f;
  const glm::vec3 before = t.position();
  mover->StopFollowPlayer();
  const float dt = static_cast<float>(eng::Time::deltaTime());
  EXPECT_TRUE(near(t.position() - before, {0, 0, 6.0f * dt}, 1e-4f));
  // TargetPoint is an offset, not a place: the vector from the position before the step to the
  // waypoint, here 20 along +x.
  EXPECT_TRUE(near(mover->TargetPoint, pos(wp) - before, 1e-4f));
}

TEST_F(FarmTest, MilkCutSceneDrivesToTheTankerAndHandsTheTruckBack) {
  start(1, 3, 0);
  auto& truck = farm.trucks[0];
  truck.rules->EnterVolume(*farm.milk[3].firstBay);
  ASSERT_TRUE(active(farm.cutSceneTrucks[0]));
  rt.frame(1.0 / 60);  // the cut-scene truck starts on the route's first waypoint
  EXPECT_TRUE(near(pos(farm.cutSceneTrucks[0]), pos(farm.wayPointsLevelWise[3]->childAt(0)), 0.5f));
  // The limit of 600 frames is ten seconds of play; a truck that never arrives fails the assertion
  // below instead of looping forever.
  for (int n = 0; n < 600 && !farm.manager->truckReached; ++n) rt.frame(1.0 / 60);
  ASSERT_TRUE(farm.manager->truckReached);
  EXPECT_TRUE(active(truck.obj));
  EXPECT_TRUE(active(farm.tankers[0]));
  EXPECT_TRUE(active(farm.milk[3].fp2[0]));
  EXPECT_FALSE(active(farm.cutSceneTrucks[0]));
}

class SingleWaypointFarm : public FarmTest {
 protected:
  void SetUp() override {
    // Has to be set before the base class sets up the farm, which is when the flag must already be
    // in place.
    farm.singleWaypointLevel0 = true;
    FarmTest::SetUp();
  }
};

// The first waypoint is also the last here. The cut-scene truck starts on it, within its arrival
// radius, so the route must end at once without looking for a next waypoint.
TEST_F(SingleWaypointFarm, MilkRouteOfOneWaypointEndsOnTheFirstFrame) {
  start(1, 0, 0);
  farm.trucks[0].rules->EnterVolume(*farm.milk[0].firstBay);
  rt.frame(1.0 / 60);
  EXPECT_TRUE(farm.manager->truckReached);
  EXPECT_TRUE(active(farm.trucks[0].obj));
  EXPECT_TRUE(farm.trucks[0].rules->IsInvoking("Game_Complete"));  // level 0 ends here
}

TEST_F(FarmTest, AnimalDriverWalksToTheTruckAndTheTruckTakesOver) {
  start(2, 1, 0);
  farm.animalWalker.rules->EnterVolume(*farm.animal[1].aniFirst);
  for (int n = 0; n < 1200 && !farm.manager->driverReached; ++n) rt.frame(1.0 / 60);
  ASSERT_TRUE(farm.manager->driverReached);
  EXPECT_FALSE(active(farm.dummyDrivers[0]));
  EXPECT_FALSE(active(farm.animalWalker.obj));
  EXPECT_TRUE(active(farm.animals[1][0]));  // the cow
  EXPECT_TRUE(active(farm.blackImage));
  // The black image raised by the hand-over must be gone again a little over two seconds later.
  run(2.1);
  EXPECT_FALSE(active(farm.blackImage));
}

TEST_F(FarmTest, ArrowScrollsOneTextureWidthPerThreeSecondsOfGameTime) {
  start(1, 0, 0);
  GO arrow = farm.object("Arrow");
  auto renderer = arrow->AddComponent<eng::MeshRenderer>();
  auto scroll = arrow->AddComponent<game::ArrowAnimation>();
  scroll->thisRenderer = renderer;
  rt.frame(1.0 / 60);
  // The first frame may already have scrolled, so the distance is measured from here and not from
  // zero.
  const float x0 = renderer->textureOffset("_MainTex").x;
  run(3.0);
  EXPECT_NEAR(renderer->textureOffset("_MainTex").x - x0, -1.0f, 1e-3f);
  EXPECT_EQ(renderer->textureOffset("_MainTex").y, 0.0f);
  // With the time scale at 0, frames go on but game time does not, and the texture must hold
  // still.
  eng::Time::setTimeScale(0.0);
  const float paused = renderer->textureOffset("_MainTex").x;
  rt.runFrames(60);
  EXPECT_EQ(renderer->textureOffset("_MainTex").x, paused);
}

// Lines come first, then one marker for each waypoint in child order, so three waypoints give two
// lines and three markers. First and last are spheres in fixed colours; those between are cubes in
// the component's own colour.
TEST_F(FarmTest, WaypointDrawingMarksFirstLastAndTheOthers) {
  start(1, 0, 0);
  GO route = farm.object("EditedRoute");
  for (int n = 0; n < 3; ++n)
    farm.object("P", "Untagged", route)->transform().setPosition({n * 1.0f, 0, 0});
  auto shower = route->AddComponent<game::GizmosWayPointShower>();
  shower->GizmosColor = {1, 0, 1, 1};
  using K = game::GizmoShape::Kind;
  auto shapes = shower->shapes();
  ASSERT_EQ(shapes.size(), 5u);
  EXPECT_EQ(shapes[0].kind, K::Line);
  EXPECT_EQ(shapes[1].kind, K::Line);
  EXPECT_TRUE(near(shapes[1].to, {2, 0, 0}));
  EXPECT_EQ(shapes[2].kind, K::Sphere);
  EXPECT_EQ(shapes[2].color, game::GizmosWayPointShower::kFirstColor);
  EXPECT_EQ(shapes[3].kind, K::Cube);
  EXPECT_EQ(shapes[3].color, shower->GizmosColor);
  EXPECT_EQ(shapes[4].kind, K::Sphere);
  EXPECT_EQ(shapes[4].color, game::GizmosWayPointShower::kLastColor);

  EXPECT_TRUE(game::collectWayPointGizmos(*farm.scene).empty());  // off in the game
  // The switch is static and outlives this test, so it is turned off again below; left on, it
  // would leak into later tests in the same process.
  game::GizmosWayPointShower::drawingOn = true;
  EXPECT_EQ(game::collectWayPointGizmos(*farm.scene).size(), 5u);
  game::GizmosWayPointShower::drawingOn = false;

  // A lone waypoint is both first and last. It gets one marker and no line, and the first colour
  // wins.
  GO lone = farm.object("LoneRoute");
  farm.object("P", "Untagged", lone);
  auto single = lone->AddComponent<game::GizmosWayPointShower>()->shapes();
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].color, game::GizmosWayPointShower::kFirstColor);
}

}  // namespace
}  // namespace leveltest
