// Collision enter between solid shapes: once per contact, naming both sides.

#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"

namespace {

using namespace physics_test;

TEST(Contact, LandingReportsOnceAndNamesBothSides) {
  World w;
  const BodyId ground = addBox(w, BodyType::Static, {0, -1, 0}, {10, 1, 10});
  const BodyId box = addBox(w, BodyType::Dynamic, {0, 3, 0}, {0.5f, 0.5f, 0.5f});
  Recorder r(w);
  r.run(150);  // lands after about 0.6 s, then rests
  ASSERT_EQ(r.collisions.size(), 1u);
  const CollisionEvent& c = r.collisions.front();
  EXPECT_EQ(c.bodyA, ground);  // the older body comes first
  EXPECT_EQ(c.bodyB, box);
  EXPECT_EQ(c.shapeA, firstShape(w, ground));
  EXPECT_EQ(c.shapeB, firstShape(w, box));
  EXPECT_LT(c.normal.y, -0.9f);           // from the box towards the ground
  EXPECT_GT(c.relativeVelocity.y, 5.0f);  // the box came down at about 7 m/s
  EXPECT_NEAR(c.point.y, 0.0f, 0.1f);     // midway between the surfaces at first contact
  EXPECT_TRUE(w.isTouching(box, ground));
  EXPECT_TRUE(r.events.empty());

  // Lifted clear and dropped again: a new contact.
  w.setPose(box, {{0, 2, 0}, {1, 0, 0, 0}});
  r.clear();
  r.run(100);
  EXPECT_EQ(r.collisions.size(), 1u);
}

TEST(Contact, ChildShapeOfACompoundIsNamed) {
  World w;
  const BodyId ground = addBox(w, BodyType::Static, {0, -1, 0}, {10, 1, 10});
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.pose.position = {0, 3, 0};
  const BodyId truck = w.createBody(bd);
  w.createShape(truck, boxShape({1, 0.3f, 2}, {0, 1, 0}));
  const ShapeId wheelBox = w.createShape(truck, boxShape({1, 0.2f, 2}));
  Recorder r(w);
  r.run(100);
  ASSERT_EQ(r.collisions.size(), 1u);
  EXPECT_EQ(r.collisions[0].bodyA, ground);
  EXPECT_EQ(r.collisions[0].shapeB, wheelBox) << "the lower child touches the ground";
}

TEST(Contact, DisabledBodyDropsContactWithoutEventAndReentersWhenBack) {
  World w;
  addBox(w, BodyType::Static, {0, -1, 0}, {10, 1, 10});
  const BodyId box = addBox(w, BodyType::Dynamic, {0, 0.6f, 0}, {0.5f, 0.5f, 0.5f});
  Recorder r(w);
  r.run(20);
  ASSERT_EQ(r.collisions.size(), 1u);
  w.setEnabled(box, false);
  r.clear();
  r.run(5);
  EXPECT_TRUE(r.collisions.empty());
  w.setEnabled(box, true);
  r.run(5);
  EXPECT_EQ(r.collisions.size(), 1u);
}

TEST(Contact, KinematicAgainstStaticNeverCollides) {
  World w;
  addBox(w, BodyType::Static, {0, -1, 0}, {10, 1, 10});
  addBox(w, BodyType::Kinematic, {0, 0, 0}, {0.5f, 0.5f, 0.5f});  // sunk into the ground
  Recorder r(w);
  r.run(10);
  EXPECT_TRUE(r.collisions.empty());
}

}  // namespace
