// The same rules reached through the physics world: carriers driven into real trigger volumes
// and against a solid, one physics step per frame.

#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "FixturePhysics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace leveltest {
namespace {

constexpr double kStep = 0.02;  // one physics step per frame

class PhysicsFarm : public FarmTest {
 protected:
  // Advances the world n frames of 0.02 s, so the rules are reached by physics events and not by
  // direct calls.
  void steps(int n) {
    for (int k = 0; k < n; ++k) rt.frame(kStep);
  }
  void placeInto(const GO& carrier, const GO& volume) {
    carrier->transform().setPosition(pos(volume));
  }
};

TEST_F(PhysicsFarm, AnimalBayCompletesOnTheTwentiethPhysicsStepInside) {
  start(2, 0, 0);
  const GO bay = farm.animal[0].aniBay;
  bay->SetActive(true);
  auto& truck = farm.trucks[0];
  placeInto(truck.obj, bay);
  // The bay adds 2.5 per step: 19 steps give 47.5, just short of the 50 that completes.
  steps(19);
  EXPECT_FLOAT_EQ(truck.rules->parkingvalue, 47.5f);
  EXPECT_TRUE(active(bay));
  EXPECT_FALSE(truck.rules->IsInvoking("Game_Complete"));
  steps(1);
  EXPECT_FALSE(active(bay));
  EXPECT_TRUE(truck.rules->IsInvoking("Game_Complete"));
  EXPECT_TRUE(isKinematic(truck.obj));
}

TEST_F(PhysicsFarm, AnimalBayProgressSurvivesDrivingOutAndBackIn) {
  start(2, 3, 0);
  const GO bay = farm.animal[3].aniBay;
  bay->SetActive(true);
  auto& truck = farm.trucks[0];
  // Taken before the move, as a place to drive back out to.
  const glm::vec3 outside = pos(truck.obj);
  placeInto(truck.obj, bay);
  steps(10);
  truck.obj->transform().setPosition(outside);
  steps(5);
  EXPECT_FLOAT_EQ(truck.rules->parkingvalue, 25.0f);
  placeInto(truck.obj, bay);
  // 10 + 9 steps make 47.5, as the 5 steps outside add nothing; one more reaches 50.
  steps(9);
  EXPECT_FALSE(truck.rules->IsInvoking("Game_Complete"));
  steps(1);
  EXPECT_TRUE(truck.rules->IsInvoking("Game_Complete"));
}

TEST_F(PhysicsFarm, WalkerBoardsAtTheDoorThatRidesOnTheTruck) {
  start(1, 2, 1);
  // The door is a child of the truck, so its position is read after start, wherever the truck
  // stands by then.
  placeInto(farm.milkWalker.obj, farm.doors[1]);
  steps(1);
  EXPECT_FALSE(active(farm.milkWalker.obj));
  EXPECT_FALSE(active(farm.doors[1]));
  EXPECT_TRUE(active(farm.milk[2].fp1[0]));
  EXPECT_TRUE(active(farm.vehicleControls));
  EXPECT_TRUE(active(farm.trucks[1].obj));  // its own door does not board the truck
}

TEST_F(PhysicsFarm, CheckpointVolumeAdvancesTheRouteOnce) {
  start(1, 7, 0);
  // With this flag set the Milk route goes on in the first list and logs "If Works"; a count of 1
  // shows the entry was handled once.
  farm.manager->chkPointFirst = true;
  const GO gate = farm.milk[7].fp1[0];
  gate->SetActive(true);
  placeInto(farm.trucks[0].obj, gate);
  steps(1);
  EXPECT_FALSE(active(gate));
  EXPECT_EQ(farm.trucks[0].rules->chkPointNo, 1);
  EXPECT_TRUE(active(farm.milk[7].fp1[1]));
  EXPECT_EQ(eng::Log::count("If Works"), 1);
}

TEST_F(PhysicsFarm, WaterFailsTheLevelAsAVolume) {
  start(1, 2, 0);
  // Far from the bays and checkpoints, whose z stays between -40 and 90, so those do not
  // interfere.
  GO pond = farm.volume("Pond", "water", nullptr, {0.0f, 0.0f, 300.0f});
  placeInto(farm.trucks[0].obj, pond);
  steps(1);
  EXPECT_TRUE(active(farm.overPanel));
}

TEST_F(PhysicsFarm, WaterFailsTheLevelAsASolid) {
  start(1, 2, 0);
  GO lake = farm.object("Lake", "water");
  lake->transform().setPosition({0.0f, -3.0f, 300.0f});
  lake->AddComponent<eng::BoxCollider>()->setSize({10.0f, 1.0f, 10.0f});
  farm.trucks[0].obj->transform().setPosition({0.0f, -2.2f, 300.0f});
  // Bodies in the fixture have no gravity, so the truck needs a push: 5 units/s over 3 steps of
  // 0.02 s covers 0.3, from y -2.2 towards the lake's top at -2.5.
  farm.trucks[0].obj->GetComponent<eng::Rigidbody>()->setVelocity({0.0f, -5.0f, 0.0f});
  steps(3);
  EXPECT_TRUE(active(farm.overPanel));
}

}  // namespace
}  // namespace leveltest
