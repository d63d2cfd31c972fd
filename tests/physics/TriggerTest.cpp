// Trigger volumes with real Bullet bodies: when enter, stay and exit arrive, who they name,
// and what disabling either side does.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestUtil.h"

namespace {

using namespace physics_test;

struct PassCase {
  const char* name;
  glm::vec3 gravity;
  glm::vec3 start;
  glm::vec3 velocity;
  glm::vec3 triggerPos;
  glm::vec3 triggerHalf;
  int enterStep;
  int exitStep;
};

// A unit box carrier moving through a box volume. Steps are semi-implicit Euler:
//  - gliding at 10 m/s from x = -3: x_k = -3 + 0.2 k; inside while |x| < 1.5, steps 8..22;
//  - falling from y = 10: y_k = 10 - 9.81 * 0.02^2 * k (k + 1) / 2; the volume spans y 4..6
//    widened by the carrier's half height, so inside while 4 < y_k < 6: steps 45..54.
const PassCase kPasses[] = {
    {"glide", {0, 0, 0}, {-3, 0, 0}, {10, 0, 0}, {0, 0, 0}, {1, 1, 1}, 8, 23},
    {"fall", {0, -9.81f, 0}, {0, 10, 0}, {0, 0, 0}, {0, 5, 0}, {2, 0.5f, 2}, 45, 55},
};

class TriggerPass : public testing::TestWithParam<PassCase> {};

TEST_P(TriggerPass, EntersStaysEachStepAndExits) {
  const PassCase& c = GetParam();
  WorldDef wd;
  wd.gravity = c.gravity;
  World w(wd);
  const BodyId volume = addBox(w, BodyType::Static, c.triggerPos, c.triggerHalf, true);
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.pose.position = c.start;
  bd.linearVelocity = c.velocity;
  bd.angularDamping = 0.0f;
  const BodyId box = w.createBody(bd);
  const ShapeId solid = w.createShape(box, ShapeDef{});

  Recorder r(w);
  r.run(c.exitStep + 10);

  EXPECT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{c.enterStep});
  EXPECT_EQ(r.stepsOf(TriggerPhase::Stay), range(c.enterStep, c.exitStep - 1));
  EXPECT_EQ(r.stepsOf(TriggerPhase::Exit), std::vector<int>{c.exitStep});
  ASSERT_FALSE(r.events.empty());
  const TriggerEvent& first = r.events.front().e;
  EXPECT_EQ(first.phase, TriggerPhase::Enter);  // the enter comes before that step's stay
  EXPECT_EQ(first.trigger, firstShape(w, volume));
  EXPECT_EQ(first.triggerBody, volume);
  EXPECT_EQ(first.carrier, box);
  EXPECT_EQ(first.carrierShape, solid);
}

INSTANTIATE_TEST_SUITE_P(Carriers, TriggerPass, testing::ValuesIn(kPasses),
                         [](const auto& info) { return std::string(info.param.name); });

// A truck-like body with a door volume on a child offset: the volume follows the body's pose
// (turns included) and never reports the body's own shapes.
TEST(TriggerOnChild, FollowsTheBodyAndReportsForIt) {
  WorldDef wd;
  wd.gravity = {0, 0, 0};
  World w(wd);
  BodyDef truckDef;
  truckDef.type = BodyType::Kinematic;
  const BodyId truck = w.createBody(truckDef);
  w.createShape(truck, boxShape({1, 1, 2}));
  ShapeDef door;
  door.halfExtents = {0.5f, 1, 0.5f};
  door.local.position = {1.2f, 0, 0};  // at the cab's side, cutting into it
  door.isTrigger = true;
  const ShapeId doorId = w.createShape(truck, door);

  BodyDef walkerDef;
  walkerDef.type = BodyType::Kinematic;
  walkerDef.pose.position = {20, 0, 30};
  const BodyId walker = w.createBody(walkerDef);
  w.createShape(walker, sphereShape(0.3f));

  Recorder r(w);
  r.run(3);
  EXPECT_TRUE(r.events.empty()) << "the door overlaps its own truck, which must not count";

  // Turned a quarter about Y, the door's local +X points to world -Z: it lands on the walker.
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  w.setPose(truck, {{20, 0, 31.2f}, quarter});
  const Pose doorPose = w.worldPose(doorId);
  EXPECT_NEAR(doorPose.position.x, 20.0f, 1e-4f);
  EXPECT_NEAR(doorPose.position.z, 30.0f, 1e-4f);
  r.run(1);
  ASSERT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{4});
  EXPECT_EQ(r.events.front().e.trigger, doorId);
  EXPECT_EQ(r.events.front().e.triggerBody, truck);
  EXPECT_EQ(r.events.front().e.carrier, walker);

  // Driving on carries the door away from the walker.
  w.setPose(truck, {{20, 0, 40}, quarter});
  r.run(1);
  EXPECT_EQ(r.stepsOf(TriggerPhase::Exit), std::vector<int>{5});
}

TEST(TriggerOnChild, MovesWithASimulatedBody) {
  WorldDef wd;
  wd.gravity = {0, 0, 0};
  World w(wd);
  BodyDef carDef;
  carDef.type = BodyType::Dynamic;
  carDef.linearVelocity = {10, 0, 0};
  const BodyId car = w.createBody(carDef);
  w.createShape(car, ShapeDef{});
  const ShapeId sensor = w.createShape(car, boxShape({0.5f, 0.5f, 0.5f}, {0, 0, 5}, true));
  const BodyId post = addBox(w, BodyType::Kinematic, {10, 0, 5}, {0.25f, 0.25f, 0.25f});

  Recorder r(w);
  r.run(60);
  // The sensor centre runs x_k = 0.2 k past a post at x = 10; inside while |x - 10| < 0.75.
  EXPECT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{47});
  EXPECT_EQ(r.stepsOf(TriggerPhase::Exit), std::vector<int>{54});
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events.front().e.trigger, sensor);
  EXPECT_EQ(r.events.front().e.carrier, post);
}

// A carrier of two boxes in a row gliding through a volume: one enter when the front box is
// in, stays while either box is, one exit when the rear box is out.
TEST(TriggerCompound, SeveralShapesMakeOnePair) {
  WorldDef wd;
  wd.gravity = {0, 0, 0};
  World w(wd);
  addBox(w, BodyType::Static, {0, 0, 0}, {1, 1, 1}, true);
  BodyDef bd = bodyDef(BodyType::Dynamic, {-4, 0, 0});
  bd.linearVelocity = {10, 0, 0};
  const BodyId truck = w.createBody(bd);
  const ShapeId front = w.createShape(truck, boxShape({0.5f, 0.5f, 0.5f}, {1, 0, 0}));
  w.createShape(truck, boxShape({0.5f, 0.5f, 0.5f}, {-1, 0, 0}));
  Recorder r(w);
  r.run(50);
  // Front centre x_k = -3 + 0.2 k, inside while |x| < 1.5: from step 8; the rear box is 2 m
  // behind and leaves after step 32.
  EXPECT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{8});
  EXPECT_EQ(r.stepsOf(TriggerPhase::Stay), range(8, 32));
  EXPECT_EQ(r.stepsOf(TriggerPhase::Exit), std::vector<int>{33});
  EXPECT_EQ(r.events.front().e.carrierShape, front);
}

enum class Side { CarrierBody, TriggerShape, TriggerBody, CarrierShape };

struct DisableCase {
  const char* name;
  Side side;
};

const DisableCase kDisables[] = {
    {"carrier_body", Side::CarrierBody},
    {"trigger_shape", Side::TriggerShape},
    {"trigger_body", Side::TriggerBody},
    {"carrier_solid_shape", Side::CarrierShape},
};

class TriggerDisable : public testing::TestWithParam<DisableCase> {
 protected:
  TriggerDisable() : w(noGravity()) {
    volume = addBox(w, BodyType::Static, {0, 0, 0}, {2, 2, 2}, true);
    carrier = addBox(w, BodyType::Kinematic, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  }
  static WorldDef noGravity() {
    WorldDef d;
    d.gravity = {0, 0, 0};
    return d;
  }
  void setEnabled(bool on) {
    switch (GetParam().side) {
      case Side::CarrierBody:
        return w.setEnabled(carrier, on);
      case Side::TriggerShape:
        return w.setEnabled(firstShape(w, volume), on);
      case Side::TriggerBody:
        return w.setEnabled(volume, on);
      case Side::CarrierShape:
        return w.setEnabled(firstShape(w, carrier), on);
    }
  }
  World w;
  BodyId volume, carrier;
};

TEST_P(TriggerDisable, InsideSendsNoExitAndReenableEntersNextStep) {
  Recorder r(w);
  r.run(2);
  ASSERT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{1});
  r.clear();

  setEnabled(false);
  r.run(3);
  EXPECT_TRUE(r.events.empty()) << "no exit and no stay while disabled";

  setEnabled(true);
  r.run(2);
  EXPECT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{6});
  EXPECT_EQ(r.stepsOf(TriggerPhase::Stay), (std::vector<int>{6, 7}));
  EXPECT_TRUE(r.stepsOf(TriggerPhase::Exit).empty());
}

TEST_P(TriggerDisable, OffAndOnBetweenStepsIsANewOverlap) {
  Recorder r(w);
  r.run(1);
  r.clear();
  setEnabled(false);
  setEnabled(true);
  r.run(1);
  EXPECT_EQ(r.stepsOf(TriggerPhase::Enter), std::vector<int>{2});
  EXPECT_TRUE(r.stepsOf(TriggerPhase::Exit).empty());
}

TEST_P(TriggerDisable, LeavingWhileDisabledSendsNothing) {
  Recorder r(w);
  r.run(1);
  r.clear();
  setEnabled(false);
  w.setPose(carrier, {{10, 0, 0}, {1, 0, 0, 0}});
  r.run(1);
  setEnabled(true);
  r.run(2);
  EXPECT_TRUE(r.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, TriggerDisable, testing::ValuesIn(kDisables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerDestroy, DestroyingEitherSideInsideSendsNoExit) {
  for (bool destroyCarrier : {true, false}) {
    World w;
    const BodyId volume = addBox(w, BodyType::Static, {0, 0, 0}, {2, 2, 2}, true);
    const BodyId carrier = addBox(w, BodyType::Kinematic, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Recorder r(w);
    r.run(1);
    r.clear();
    if (destroyCarrier) {
      w.destroyBody(carrier);
    } else {
      w.destroyShape(firstShape(w, volume));
    }
    r.run(2);
    EXPECT_TRUE(r.events.empty()) << (destroyCarrier ? "carrier" : "volume");
  }
}

// The ground lies in volumes and under them; static bodies never carry, whatever touches.
TEST(TriggerStatic, GroundNeverEnters) {
  World w;
  addBox(w, BodyType::Static, {0, -1, 0}, {50, 1, 50});         // ground
  addBox(w, BodyType::Static, {0, 0, 0}, {3, 3, 3}, true);      // a bay sunk into it
  addBox(w, BodyType::Static, {10, 0, 0}, {0.5f, 0.5f, 0.5f});  // a static crate in...
  addBox(w, BodyType::Static, {10, 0, 0}, {2, 2, 2}, true);     // ...a volume
  const BodyId resting = addBox(w, BodyType::Dynamic, {-10, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  Recorder r(w);
  r.run(100);
  EXPECT_TRUE(r.events.empty());
  EXPECT_TRUE(w.isValid(resting));
}

// Several carriers entering several volumes in one step: exits first, then enters, then
// stays, each in creation order of the volume and then of the carrier.
TEST(TriggerOrder, IsByPhaseThenCreationOrder) {
  WorldDef wd;
  wd.gravity = {0, 0, 0};
  World w(wd);
  const BodyId late = addBox(w, BodyType::Static, {0, 0, 0}, {1, 1, 1}, true);
  const BodyId early = addBox(w, BodyType::Static, {5, 0, 0}, {1, 1, 1}, true);
  const BodyId c1 = addBox(w, BodyType::Kinematic, {0, 0, 0}, {0.2f, 0.2f, 0.2f});
  const BodyId c2 = addBox(w, BodyType::Kinematic, {5, 0, 0}, {0.2f, 0.2f, 0.2f});
  const BodyId c3 = addBox(w, BodyType::Kinematic, {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
  Recorder r(w);
  r.run(1);
  std::vector<std::pair<BodyId, BodyId>> enters;
  for (const auto& s : r.events) {
    if (s.e.phase == TriggerPhase::Enter) enters.push_back({s.e.triggerBody, s.e.carrier});
  }
  const std::vector<std::pair<BodyId, BodyId>> expected = {{late, c1}, {late, c3}, {early, c2}};
  EXPECT_EQ(enters, expected);

  // c1 hops from the first volume to the second: its exit precedes its enter.
  w.setPose(c1, {{5, 0, 0.5f}, {1, 0, 0, 0}});
  r.clear();
  r.run(1);
  std::vector<TriggerPhase> phases;
  for (const auto& s : r.events) phases.push_back(s.e.phase);
  EXPECT_EQ(phases,
            (std::vector<TriggerPhase>{TriggerPhase::Exit, TriggerPhase::Enter, TriggerPhase::Stay,
                                       TriggerPhase::Stay, TriggerPhase::Stay}));
  EXPECT_EQ(r.events[0].e.carrier, c1);
  EXPECT_EQ(r.events[0].e.triggerBody, late);
  EXPECT_EQ(r.events[1].e.triggerBody, early);
}

struct ShapeCase {
  const char* name;
  ShapeDef carrier;
  float inside;   // carrier centre distance from the volume's centre: overlapping
  float outside;  // ...and clear of it, though the bounds still meet
};

// Bounds that meet are not enough: the exact test decides, for every kind of shape. The
// carrier comes in diagonally in the ground plane towards a sphere volume of radius 1, so
// at the outside distance its box bounds already cut into the sphere's. A sphere or an
// upright capsule of radius 0.5 touches at 1.5; a unit box's vertical edge touches at about
// 1.69 (0.5 * sqrt 2 + 1, a little less for the rounded edge).
const ShapeCase kShapes[] = {
    {"sphere", sphereShape(0.5f), 1.4f, 1.6f},
    {"box", boxShape({0.5f, 0.5f, 0.5f}), 1.6f, 1.8f},
    {"capsule", capsuleShape(0.5f, 3.0f), 1.4f, 1.6f},
};

class TriggerShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(TriggerShapes, ExactTestDecides) {
  WorldDef wd;
  wd.gravity = {0, 0, 0};
  for (const bool inside : {true, false}) {
    World w(wd);
    const BodyId vol = w.createBody(BodyDef{});
    w.createShape(vol, sphereShape(1.0f, true));
    const float d = inside ? GetParam().inside : GetParam().outside;
    BodyDef cd;
    cd.type = BodyType::Kinematic;
    cd.pose.position = glm::vec3(d, 0, d) / std::sqrt(2.0f);
    const BodyId carrier = w.createBody(cd);
    w.createShape(carrier, GetParam().carrier);
    w.step(kDt);
    EXPECT_EQ(w.isOverlapping(firstShape(w, vol), carrier), inside) << (inside ? "in" : "out");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerShapes, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
