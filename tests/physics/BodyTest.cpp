// Rigid bodies: checked ids, the kinematic switch, freezing, bad sizes, ray casts and a
// determinism check over a small scene.

#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/core/Log.h"

namespace {

using namespace physics_test;

TEST(BodyIds, StaleIdsAreDetectedAndHarmless) {
  World w;
  const BodyId a = addBox(w, BodyType::Dynamic, {0, 5, 0}, {0.5f, 0.5f, 0.5f});
  const ShapeId as = firstShape(w, a);
  w.destroyBody(a);
  EXPECT_FALSE(w.isValid(a));
  EXPECT_FALSE(w.isValid(as));
  const BodyId b = addBox(w, BodyType::Dynamic, {0, 5, 0}, {0.5f, 0.5f, 0.5f});
  // The index is the same but the ids differ, so an index alone must never be used to tell bodies
  // apart.
  EXPECT_EQ(b.index1, a.index1) << "the slot is reused";
  EXPECT_NE(b, a);
  EXPECT_FALSE(w.isValid(a));

  // Commands through the stale id must not reach the new body.
  w.setPose(a, {{100, 100, 100}, {1, 0, 0, 0}});
  w.setBodyType(a, BodyType::Static);
  w.destroyBody(a);
  w.destroyShape(as);
  EXPECT_TRUE(w.isValid(b));
  EXPECT_EQ(w.bodyType(b), BodyType::Dynamic);
  EXPECT_EQ(w.pose(b).position, glm::vec3(0, 5, 0));
  EXPECT_EQ(w.rigidBody(a), nullptr);
  EXPECT_NE(w.rigidBody(b), nullptr);
  EXPECT_EQ(w.bodyCount(), 1);
}

// Switching a falling body to kinematic holds it exactly where it is, and switching back lets
// it fall on from rest.
TEST(BodyKinematic, SwitchHoldsWithoutAJumpAndReleasesFromRest) {
  World w;
  const BodyId box = addBox(w, BodyType::Dynamic, {0, 50, 0}, {0.5f, 0.5f, 0.5f});
  // 40 steps are 0.8 s, a fall of about 3.2 m: the box is near 46.8 and moving at almost 8 m/s
  // when it is switched.
  for (int i = 0; i < 40; ++i) w.step(kDt);
  const Pose held = w.pose(box);
  ASSERT_LT(held.position.y, 47.0f);

  w.setBodyType(box, BodyType::Kinematic);
  for (int i = 0; i < 10; ++i) {
    w.step(kDt);
    // Compared exactly, not within a tolerance, so even a tiny drift fails.
    ASSERT_EQ(w.pose(box).position, held.position) << "step " << i;
  }
  EXPECT_EQ(w.linearVelocity(box), glm::vec3(0.0f));

  w.setBodyType(box, BodyType::Dynamic);
  w.step(kDt);
  // One step from rest adds g * dt of speed and then moves by it, about 0.004 m. Had the old speed
  // of nearly 8 m/s survived, the box would drop some 0.16 m instead.
  EXPECT_NEAR(w.pose(box).position.y, held.position.y - 9.81f * kDt * kDt, 1e-4f);
}

TEST(BodyKinematic, MovedByHandPushesDynamicBodies) {
  WorldDef wd;
  // Without gravity, only the pusher can set the crate moving.
  wd.gravity = {0, 0, 0};
  World w(wd);
  const BodyId pusher = addBox(w, BodyType::Kinematic, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  const BodyId crate = addBox(w, BodyType::Dynamic, {1.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
  // The faces start 0.2 m apart, at 0.5 and 0.7. After 20 moves of 0.05 m the pusher's face is at
  // 1.5, so the crate's centre belongs near 2.0; the check at 1.9 allows a little overlap.
  for (int i = 1; i <= 20; ++i) {
    w.moveKinematic(pusher, {{0.05f * static_cast<float>(i), 0, 0}, {1, 0, 0, 0}});
    w.step(kDt);
  }
  EXPECT_NEAR(w.pose(pusher).position.x, 1.0f, 1e-5f);
  EXPECT_GT(w.pose(crate).position.x, 1.9f);
}

// After a freeze nothing moves the body: not its speed, gravity, an impulse, a force, or a
// crate dropped on it.
TEST(BodyFreeze, FreezeAllStopsEveryMotion) {
  World w;
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.pose.position = {0, 5, 0};
  bd.linearVelocity = {3, 2, 1};
  bd.angularVelocity = {1, 2, 3};
  const BodyId body = w.createBody(bd);
  w.createShape(body, ShapeDef{});
  // One step before the freeze, so that it has to stop a body already moving and turning.
  w.step(kDt);
  w.setConstraints(body, FreezeAll);
  EXPECT_EQ(w.linearVelocity(body), glm::vec3(0.0f));
  EXPECT_EQ(w.angularVelocity(body), glm::vec3(0.0f));
  const Pose frozen = w.pose(body);

  addBox(w, BodyType::Dynamic, {0.3f, 7, 0}, {0.5f, 0.5f, 0.5f});
  // Applied away from the centre, so it would turn the body as well as push it.
  w.applyImpulse(body, {100, 100, 0}, frozen.position + glm::vec3(0, 0.5f, 0.5f));
  w.setLinearVelocity(body, {5, 0, 0});
  for (int i = 0; i < 100; ++i) {
    // Applied again before each step, so the freeze has to hold against a lasting force, not just
    // a single push.
    w.applyForce(body, {0, 1000, 0});
    w.step(kDt);
  }
  EXPECT_EQ(w.pose(body).position, frozen.position);
  EXPECT_EQ(w.pose(body).rotation, frozen.rotation);

  // Lifting the freeze must give the body back to gravity, so the hold isn't permanent.
  w.setConstraints(body, FreezeNone);
  for (int i = 0; i < 10; ++i) w.step(kDt);
  EXPECT_LT(w.pose(body).position.y, frozen.position.y);
}

TEST(BodyInput, NonPositiveSizesAreLoggedAndClamped) {
  // The errors are expected here; turning the echo off keeps them out of the test output.
  eng::Log::setEcho(false);
  eng::Log::clear();
  World w;
  const BodyId b = w.createBody(bodyDef(BodyType::Dynamic));
  w.createShape(b, sphereShape(-1.0f));
  // Zero counts as non-positive too, and the message must name the one bad component, y.
  w.createShape(b, boxShape({1, 0, 1}));
  EXPECT_TRUE(eng::Log::contains("physics: shape field 'radius' must be positive"));
  EXPECT_TRUE(eng::Log::contains("physics: shape field 'halfExtents.y' must be positive"));
  w.step(kDt);  // and the world still steps
  EXPECT_TRUE(w.isValid(b));
}

TEST(BodyQuery, RayHitsSolidsNotVolumesAndSkipsTheIgnoredBody) {
  World w;
  const BodyId ground = addBox(w, BodyType::Static, {0, -1, 0}, {10, 1, 10});
  addBox(w, BodyType::Static, {0, 3, 0}, {2, 1, 2}, true);  // a volume in the way
  const BodyId roof = addBox(w, BodyType::Static, {0, 6, 0}, {2, 0.1f, 2});

  // Starts below the roof, whose underside is at 5.9, and crosses the volume between 4 and 2
  // before reaching the ground at 0.
  auto hit = w.rayCast({0, 5, 0}, {0, -5, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, ground);
  EXPECT_EQ(hit->shape, firstShape(w, ground));
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

  // From y = 10 the roof would be met first, at 6.1; passing its id makes the ray go on to the
  // ground.
  hit = w.rayCast({0, 10, 0}, {0, -5, 0}, roof);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->body, ground);
  // The ground reaches only to x = 10, so a ray at 20 meets nothing and the result is empty.
  EXPECT_FALSE(w.rayCast({20, 5, 0}, {20, -5, 0}).has_value());
}

// A static body made with its shapes in one call (as the scene's static colliders are) rather
// than shape by shape: the same ids, and a body of nothing but a volume stays out of the way.
TEST(BodyWithShapes, MadeInOneGoHasItsShapesInOrder) {
  World w;
  const ShapeDef shapes[] = {boxShape({2, 0.5f, 2}), boxShape({1, 1, 1}, {0, 3, 0}, true),
                             sphereShape(0.5f)};
  ShapeId ids[3];
  // The ids are written to the array in the order of the shapes, so it needs room for one per
  // shape.
  const BodyId b = w.createBody(bodyDef(BodyType::Static, {0, -0.5f, 0}), shapes, ids);
  EXPECT_EQ(w.shapes(b), (std::vector<ShapeId>{ids[0], ids[1], ids[2]}));
  EXPECT_FALSE(w.isTrigger(ids[0]));
  EXPECT_TRUE(w.isTrigger(ids[1]));
  EXPECT_EQ(w.triggerCount(), 1);
  // The volume spans 1.5 to 3.5 and lies across the ray, while the solid top is at 0.
  const auto hit = w.rayCast({0, 5, 0}, {0, -5, 0});
  ASSERT_TRUE(hit.has_value()) << "the volume is not hit; the box below it is";
  EXPECT_EQ(hit->shape, ids[0]);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
}

TEST(BodyWithShapes, AVolumeAloneIsSensedButNeverTouched) {
  World w;
  const ShapeDef volume[] = {boxShape({2, 2, 2}, {}, true)};
  ShapeId id;
  w.createBody(bodyDef(BodyType::Static, {0, 2, 0}), volume, &id);
  EXPECT_FALSE(w.rayCast({0, 10, 0}, {0, -10, 0}).has_value());
  // The volume fills 0 to 4. In 100 steps, 2 s, the crate falls nearly 20 m from 6, so it enters
  // and leaves well within the run.
  const BodyId crate = addBox(w, BodyType::Dynamic, {0, 6, 0}, {0.5f, 0.5f, 0.5f});
  Recorder rec(w);
  rec.run(100);
  EXPECT_LT(w.pose(crate).position.y, -2.0f) << "falls through the volume";
  EXPECT_TRUE(rec.collisions.empty());
  ASSERT_FALSE(rec.stepsOf(TriggerPhase::Enter).empty());
  EXPECT_EQ(rec.events.front().e.trigger, id);
  EXPECT_FALSE(rec.stepsOf(TriggerPhase::Exit).empty());
}

// Plays a fixed scene for 300 steps and folds its events and final poses into one number. Both
// branches must create the same ground and then the same volume: the ids of bodies and shapes go
// into the hash, so another order could change it even if the motion were the same.
std::uint64_t hashScene(bool staticsInOneGo = false) {
  World w;
  if (staticsInOneGo) {
    const ShapeDef ground[] = {boxShape({20, 1, 20})};
    const ShapeDef volume[] = {boxShape({3, 1, 3}, {}, true)};
    w.createBody(bodyDef(BodyType::Static, {0, -1, 0}), ground);
    w.createBody(bodyDef(BodyType::Static, {0, 1, 0}), volume);
  } else {
    addBox(w, BodyType::Static, {0, -1, 0}, {20, 1, 20});
    addBox(w, BodyType::Static, {0, 1, 0}, {3, 1, 3}, true);
  }
  std::vector<BodyId> boxes;
  for (int i = 0; i < 12; ++i) {
    const float f = static_cast<float>(i);
    BodyDef bd;
    bd.type = BodyType::Dynamic;
    // Each body starts 1.1 m higher and a little to the side of the one before, so they tumble
    // onto each other and any difference in contact handling spreads.
    bd.pose.position = {0.3f * f - 1.5f, 2.0f + 1.1f * f, 0.2f * f};
    bd.pose.rotation = glm::angleAxis(0.3f * f, glm::normalize(glm::vec3(1, 2, 3)));
    const BodyId b = w.createBody(bd);
    w.createShape(b, i % 2 ? sphereShape(0.4f) : ShapeDef{});
    boxes.push_back(b);
  }
  std::uint64_t h = 1469598103934665603ull;
  // Works byte by byte, xor and then multiply, so the order of the data counts as well as its
  // content.
  auto mix = [&](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  for (int s = 0; s < 300; ++s) {
    w.step(kDt);
    for (const TriggerEvent& e : w.triggerEvents()) {
      const auto phase = static_cast<int>(e.phase);
      mix(&phase, sizeof phase);
      mix(&e.trigger, sizeof e.trigger);
      mix(&e.carrier, sizeof e.carrier);
    }
    for (const CollisionEvent& e : w.collisionEvents()) mix(&e, sizeof e);
  }
  for (BodyId b : boxes) {
    const Pose p = w.pose(b);
    mix(&p, sizeof p);
  }
  return h;
}

// Compares two runs within one process, so no stored hash has to be kept up to date; it says
// nothing about results on other machines.
TEST(BodyDeterminism, SameSceneSameResultBitForBit) { EXPECT_EQ(hashScene(), hashScene()); }

// Statics made with their shapes collide, sense and settle exactly as those given their
// shapes afterwards.
TEST(BodyDeterminism, StaticsMadeInOneGoPlayTheSameBitForBit) {
  EXPECT_EQ(hashScene(true), hashScene(false));
}

}  // namespace
