// Rigid bodies through the scene components: transforms follow the simulation, game code
// moves bodies, the kinematic switch and the freeze hold exactly, collisions name the other.

#include "SceneTestUtil.h"

namespace {

using namespace physics_scene_test;

class SceneBody : public PhysicsScene {
 protected:
  void openCrateOverWater(bool groundIsWater = true) {
    open([=, this](eng::Scene& s) {
      ground = object(s, "Water", groundIsWater ? "water" : "Untagged", {0, -1, 0});
      box(*ground, {40, 2, 40}, false);
      listen(*ground);
      crate = object(s, "Crate", "Untagged", {0, 3, 0});
      rb = body(*crate, false);
      box(*crate, {1, 1, 1}, false);
      listen(*crate);
    });
  }
  std::shared_ptr<eng::GameObject> ground, crate;
  std::shared_ptr<eng::Rigidbody> rb;
};

TEST_F(SceneBody, FallingCrateMovesItsObjectAndBothSidesHearTheCollision) {
  openCrateOverWater();
  steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(take(), (Journal{"Crate collide water/Water", "Water collide Untagged/Crate"}));
  const auto& hit = crate->GetComponent<Listener>()->lastCollision;
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_TRUE(hit.collider().CompareTag("water"));
  EXPECT_GT(hit.contact(0).normal.y, 0.9f) << "from the water up towards the crate";
  EXPECT_GT(hit.relativeVelocity().y, 5.0f);
  const auto& seen = ground->GetComponent<Listener>()->lastCollision;
  EXPECT_EQ(seen.rigidbody(), rb.get());
}

TEST_F(SceneBody, KinematicSwitchHoldsTheCrateWhereItIsAndReleasesIt) {
  openCrateOverWater();
  steps(20);
  const glm::vec3 held = crate->transform().position();
  ASSERT_GT(held.y, 1.0f);
  rb->setIsKinematic(true);
  steps(10);
  EXPECT_EQ(crate->transform().position(), held);
  EXPECT_EQ(rb->position(), held);
  rb->setIsKinematic(false);
  steps(1);
  EXPECT_LT(crate->transform().position().y, held.y);
}

TEST_F(SceneBody, GameCodeMovingTheObjectTeleportsTheBody) {
  openCrateOverWater();
  steps(5);
  crate->transform().setPosition({7, 10, -3});
  steps(1);
  EXPECT_NEAR(rb->position().x, 7.0f, 1e-5f);
  EXPECT_NEAR(rb->position().z, -3.0f, 1e-5f);
  EXPECT_LT(rb->position().y, 10.0f);  // and falls on from there
  EXPECT_GT(rb->position().y, 9.5f);
}

TEST_F(SceneBody, FreezeAllHoldsAgainstEveryForce) {
  openCrateOverWater();
  steps(10);
  rb->setConstraints(eng::RigidbodyConstraints::FreezeAll);
  const glm::vec3 p = crate->transform().position();
  const glm::quat q = crate->transform().rotation();
  for (int i = 0; i < 30; ++i) {
    rb->AddForce({500, 500, 0}, eng::ForceMode::Impulse);
    rb->AddForce({0, 0, 100}, eng::ForceMode::Force);
    steps(1);
  }
  EXPECT_EQ(crate->transform().position(), p);
  EXPECT_EQ(crate->transform().rotation(), q);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
}

// Components come in any order: a collider made before its rigid body joins the body once the
// body exists, and falls with it.
TEST_F(SceneBody, ColliderBeforeRigidbodyJoinsIt) {
  std::shared_ptr<eng::BoxCollider> collider;
  open([&](eng::Scene& s) {
    crate = object(s, "Crate", "Untagged", {0, 5, 0});
    collider = box(*crate, {1, 1, 1}, false);
    rb = body(*crate, false);
  });
  EXPECT_EQ(collider->attachedRigidbody(), rb);
  steps(20);
  EXPECT_LT(collider->bounds().max.y, 5.0f);
}

// A truck switched off for a cut scene keeps its Bullet body, so a vehicle built on it goes on
// working; it comes back where its object was put meanwhile, at rest.
TEST_F(SceneBody, DeactivatedBodyPausesAndComesBackWhereItsObjectIs) {
  openCrateOverWater(false);
  steps(60);
  take();
  btRigidBody* bullet = rb->bulletBody();
  ASSERT_NE(bullet, nullptr);
  crate->SetActive(false);
  steps(5);
  EXPECT_FALSE(rb->physicsWorld()->world().isEnabled(rb->bodyId()));
  crate->transform().setPosition({0, 2, 0});
  crate->SetActive(true);
  EXPECT_EQ(rb->bulletBody(), bullet);
  EXPECT_EQ(rb->position(), glm::vec3(0, 2, 0));
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  steps(60);
  EXPECT_EQ(take(), (Journal{"Crate collide Untagged/Water", "Water collide Untagged/Crate"}));
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

TEST_F(SceneBody, RaycastFindsTheColliderAndSkipsTheIgnoredBody) {
  openCrateOverWater();
  steps(1);
  auto& physics = eng::PhysicsWorld::of(scene());
  eng::RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, &hit));
  EXPECT_EQ(hit.rigidbody, rb);
  ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 50.0f, &hit, rb.get()));
  EXPECT_TRUE(hit.collider->CompareTag("water"));
  EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
}

// A static collider's body is made with its shape; a change of size, centre or kind made
// after it is bound builds it again, and what falls on it meets the new shape.
TEST_F(SceneBody, StaticColliderChangedAfterBindingIsBuiltAgain) {
  std::shared_ptr<eng::BoxCollider> slab;
  open([&](eng::Scene& s) {
    auto go = object(s, "Slab", "Untagged", {0, 0, 0});
    slab = box(*go, {2, 1, 2}, false);
  });
  auto& physics = eng::PhysicsWorld::of(scene());
  auto topAt = [&](float x) {  // the height a ray straight down meets at x, or -99
    eng::RaycastHit hit;
    return physics.Raycast({x, 10, 0}, {0, -1, 0}, 20.0f, &hit) ? hit.point.y : -99.0f;
  };
  steps(1);
  EXPECT_NEAR(topAt(0), 0.5f, 1e-4f);
  EXPECT_EQ(topAt(3), -99.0f);
  slab->setSize({8, 1, 2});
  EXPECT_NEAR(topAt(3), 0.5f, 1e-4f) << "grown";
  slab->setCenter({0, 2, 0});
  EXPECT_NEAR(topAt(3), 2.5f, 1e-4f) << "raised";
  EXPECT_EQ(slab->bounds().min.y, 1.5f);

  slab->setIsTrigger(true);
  EXPECT_EQ(topAt(0), -99.0f) << "a volume is never hit";
  auto crate = object(scene(), "Crate", "Untagged", {0, 6, 0});
  auto fall = body(*crate, false);
  box(*crate, {1, 1, 1}, false);
  listen(*crate);
  steps(60);
  EXPECT_LT(crate->transform().position().y, 0.0f) << "fell through the volume";
  EXPECT_EQ(take().front(), "Crate enter Untagged/Slab");

  slab->setIsTrigger(false);
  crate->transform().setPosition({0, 6, 0});
  fall->setVelocity(glm::vec3(0.0f));
  steps(60);
  EXPECT_NEAR(crate->transform().position().y, 3.0f, 0.05f) << "rests on the solid slab again";
}

// Only what moved is synchronised: a static box three levels down follows a move of any
// level above it, a new parent, and a parent that goes; writing the same pose again or
// moving an unrelated object leaves it where it is.
TEST_F(SceneBody, StaticCollidersFollowEveryMoveOnTheirChainAndNothingElse) {
  std::shared_ptr<eng::GameObject> farm, yard, shed, post, other;
  open([&](eng::Scene& s) {
    farm = object(s, "Farm", "Untagged", {0, 0, 0});
    yard = object(s, "Yard", "Untagged", {0, 0, 0}, farm.get());
    shed = object(s, "Shed", "Untagged", {0, 0, 0}, yard.get());
    post = object(s, "Post", "Untagged", {0, 0, 0}, shed.get());
    box(*post, {1, 1, 1}, false);
    other = object(s, "Other", "Untagged", {50, 0, 0});
    box(*other, {1, 1, 1}, false);
  });
  auto& physics = eng::PhysicsWorld::of(scene());
  auto postX = [&] {  // the centre of the post's 1 m box, on a 0.5 m probe grid
    eng::RaycastHit hit;
    for (float x = -20.0f; x <= 20.0f; x += 0.5f)
      if (physics.Raycast({x, 10, 0}, {0, -1, 0}, 20.0f, &hit) && hit.collider->name() == "Post")
        return x + 0.5f;
    return -99.0f;
  };
  steps(1);
  EXPECT_EQ(postX(), 0.0f);
  farm->transform().setPosition({5, 0, 0});
  steps(1);
  EXPECT_EQ(postX(), 5.0f) << "the root moved";
  shed->transform().setLocalPosition({-2, 0, 0});
  steps(1);
  EXPECT_EQ(postX(), 3.0f) << "a middle level moved";
  other->transform().setPosition({60, 0, 0});
  farm->transform().setPosition({5, 0, 0});  // the same pose again
  steps(1);
  EXPECT_EQ(postX(), 3.0f);
  auto elsewhere = object(scene(), "Elsewhere", "Untagged", {-10, 0, 0});
  shed->SetParent(elsewhere.get(), false);
  steps(1);
  EXPECT_EQ(postX(), -12.0f) << "a new parent";
  yard->Destroy();  // the old chain goes; the watch must not reach into it
  steps(2);
  elsewhere->transform().setPosition({10, 0, 0});
  steps(1);
  EXPECT_EQ(postX(), 8.0f);
}

}  // namespace
