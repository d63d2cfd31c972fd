#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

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
