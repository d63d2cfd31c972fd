// A 4 t raycast vehicle built on the world through its Bullet hooks: it must stand on its
// suspension, and destroying its chassis must take the vehicle action out safely.

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"

namespace {

using namespace physics_test;

struct Truck {
  BodyId chassis;
  std::shared_ptr<btDefaultVehicleRaycaster> raycaster;
  std::shared_ptr<btRaycastVehicle> vehicle;
};

Truck makeTruck(World& w, glm::vec3 at) {
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.mass = 4000.0f;
  bd.allowSleep = false;
  bd.pose.position = at;
  Truck t;
  t.chassis = w.createBody(bd);
  // The box sits above the body origin, so the centre of mass is low.
  w.createShape(t.chassis, boxShape({1.1f, 0.6f, 3.0f}, {0, 0.5f, 0}));
  t.raycaster = std::make_shared<btDefaultVehicleRaycaster>(&w.dynamicsWorld());
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 40.0f;
  tuning.m_maxSuspensionForce = 60000.0f;  // the default 6000 N cannot carry 4 t
  t.vehicle = std::make_shared<btRaycastVehicle>(tuning, w.rigidBody(t.chassis), t.raycaster.get());
  t.vehicle->setCoordinateSystem(0, 1, 2);
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-2.0f, 2.0f}) {
      btWheelInfo& wheel = t.vehicle->addWheel(btVector3(x, 0.0f, z), btVector3(0, -1, 0),
                                               btVector3(-1, 0, 0), 0.5f, 0.5f, tuning, z > 0);
      wheel.m_suspensionStiffness = 40.0f;
      wheel.m_wheelsDampingRelaxation = 4.0f;
      wheel.m_wheelsDampingCompression = 3.0f;
      wheel.m_maxSuspensionForce = 60000.0f;
    }
  }
  w.addAction(t.vehicle, t.chassis);
  return t;
}

TEST(VehicleAction, FourTonneTruckStandsOnItsSuspension) {
  World w;
  const BodyId ground = addBox(w, BodyType::Static, {0, -1, 0}, {50, 1, 50});
  Truck t = makeTruck(w, {0, 1.2f, 0});
  for (int i = 0; i < 150; ++i) w.step(kDt);
  const float settled = w.pose(t.chassis).position.y;
  for (int i = 0; i < 50; ++i) w.step(kDt);
  const float y = w.pose(t.chassis).position.y;
  // Bullet runs actions after integrating, so the velocity read between steps carries the
  // suspension's push against the next step's gravity; the height is what must hold still.
  EXPECT_NEAR(y, settled, 0.005f);
  EXPECT_GT(y, 0.6f) << "the chassis sank onto the ground";
  EXPECT_LT(y, 1.2f);
  EXPECT_FALSE(w.isTouching(t.chassis, ground));
  EXPECT_FALSE(w.isSleeping(t.chassis));
}

struct CountingAction : btActionInterface {
  void updateAction(btCollisionWorld*, btScalar) override { ++updates; }
  void debugDraw(btIDebugDraw*) override {}
  int updates = 0;
};

TEST(VehicleAction, IsSteppedOnlyWhileItsChassisIsEnabledAndLeavesWithIt) {
  World w;
  const BodyId chassis = addBox(w, BodyType::Dynamic, {0, 5, 0}, {1, 1, 1});
  auto action = std::make_shared<CountingAction>();
  w.addAction(action, chassis);
  w.step(kDt);
  EXPECT_EQ(action->updates, 1);
  w.setEnabled(chassis, false);
  w.step(kDt);
  EXPECT_EQ(action->updates, 1);
  w.setEnabled(chassis, true);
  w.step(kDt);
  EXPECT_EQ(action->updates, 2);
  w.destroyBody(chassis);
  w.step(kDt);
  EXPECT_EQ(action->updates, 2);
  EXPECT_EQ(action.use_count(), 1) << "the world let go of it";
}

}  // namespace
