#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

bool near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Transform, WorldPoseComposesThroughParentsAndSurvivesReparenting) {
  eng::Runtime rt;
  auto& s = rt.scenes().activeScene();
  auto parent = s.CreateObject("P");
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setEulerAngles({0, 90, 0});
  auto child = parent->CreateChild("C");
  child->transform().setLocalPosition({0, 0, 1});
  EXPECT_TRUE(near(child->transform().position(), {11, 0, 0}));
  EXPECT_TRUE(near(child->transform().forward(), {1, 0, 0}));
  child->SetParent(nullptr);
  EXPECT_TRUE(near(child->transform().position(), {11, 0, 0}));
  EXPECT_TRUE(near(child->transform().eulerAngles(), {0, 90, 0}));
}

TEST(Transform, LookRotationPointsForwardAlongDirection) {
  for (glm::vec3 d : {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(1, 1, 1)}) {
    EXPECT_TRUE(near(eng::lookRotation(d) * glm::vec3(0, 0, 1), glm::normalize(d)));
  }
}

}  // namespace

namespace {

// World poses are kept between reads; every way a pose can change below a read one must be
// seen: a parent's move, turn or scale, a new parent, a freed one, a move that skips a level.
TEST(Transform, KeptWorldPosesFollowEveryChangeAbove) {
  eng::Runtime rt;
  auto& s = rt.scenes().activeScene();
  auto a = s.CreateObject("A");
  auto b = a->CreateChild("B");
  auto c = b->CreateChild("C");
  auto other = s.CreateObject("Other");
  other->transform().setPosition({0, 5, 0});
  b->transform().setLocalPosition({1, 0, 0});
  c->transform().setLocalPosition({0, 0, 2});
  // The chain worked out from the local poses, as nothing is kept.
  auto fresh = [](const eng::GameObject& g) {
    glm::mat4 m(1.0f);
    for (const eng::GameObject* p = &g; p; p = p->parent()) m = p->transform().localMatrix() * m;
    return glm::vec3(m[3]);
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"grandparent moves",
       [&] {
         a->transform().setPosition({3, 0, 0});
       }},
      {"grandparent turns",
       [&] {
         a->transform().setEulerAngles({0, 90, 0});
       }},
      {"grandparent scales",
       [&] {
         a->transform().setLocalScale({2, 2, 2});
       }},
      {"parent moves",
       [&] {
         b->transform().setLocalPosition({0, 1, 0});
       }},
      {"the object itself moves",
       [&] {
         c->transform().setPosition({4, 4, 4});
       }},
      {"new parent", [&] { b->SetParent(other.get(), false); }},
      {"old parent moves after",
       [&] {
         a->transform().setPosition({-9, 0, 0});
       }},
      {"new parent moves",
       [&] {
         other->transform().setPosition({0, -5, 0});
       }},
      {"parent at the root", [&] { b->SetParent(nullptr, false); }},
  };
  for (const auto& [what, change] : changes) {
    (void)c->transform().position();  // read, so there is something kept to be out of date
    (void)c->transform().inverseTransformPoint({0, 0, 0});
    change();
    EXPECT_TRUE(near(c->transform().position(), fresh(*c))) << what;
    const glm::vec3 p{1, 2, 3};
    EXPECT_TRUE(near(c->transform().transformPoint(c->transform().inverseTransformPoint(p)), p))
        << what;
  }
  // An object freed under a parent is left at the root, where its local pose is its world
  // pose.
  b->SetParent(other.get(), false);
  (void)b->transform().position();
  b->Destroy();
  rt.frame(0.02);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_TRUE(near(b->transform().position(), b->transform().localPosition()));
}

}  // namespace
