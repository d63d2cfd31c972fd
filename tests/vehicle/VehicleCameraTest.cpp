// The chase camera on DriveCamera: cut behind the truck by SetTarget, trailing it after,
// never behind a wall, and still while the game is paused.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "DriveScene.h"

namespace {

using namespace vehicle_test;

glm::vec3 camPos(DriveScene& d) { return d.parts.camera->transform().position(); }

TEST(VehicleCamera, SetTargetCutsBehindAndAboveLookingAtIt) {
  DriveScene d;
  d.seconds(0.5);
  d.parts.cam->SetTarget(*d.parts.truck);
  EXPECT_EQ(d.parts.cam->target(), d.parts.truck.get());
  const glm::vec3 truck = d.position();
  const glm::vec3 cam = camPos(d);
  EXPECT_NEAR(cam.z, truck.z - d.parts.cam->distance, 0.01f);
  EXPECT_NEAR(cam.y, truck.y + d.parts.cam->height, 0.01f);
  EXPECT_NEAR(cam.x, truck.x, 0.01f);
  const glm::vec3 toTruck = glm::normalize(truck - cam);
  EXPECT_GT(glm::dot(d.parts.camera->transform().forward(), toTruck), 0.98f);
}

TEST(VehicleCamera, SwingsBehindTheTruckAfterItTurns) {
  DriveScene d;
  d.seconds(0.5);
  d.parts.cam->SetTarget(*d.parts.truck);
  d.parts.truck->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  d.rt.frame(0.02);
  const glm::vec3 justAfter = camPos(d);
  EXPECT_LT(std::abs(justAfter.x - d.position().x), 1.0f) << "no jump: it eases round";
  d.seconds(3.0);
  const glm::vec3 behind = d.position() - d.parts.truck->transform().forward() * 10.0f;
  EXPECT_NEAR(camPos(d).x, behind.x, 0.5f);
  EXPECT_NEAR(camPos(d).z, behind.z, 0.5f);
}

TEST(VehicleCamera, IsPulledInFrontOfAWallBehindTheTruck) {
  DriveScene d;
  addGround(d.rt.scenes().activeScene(), {0, 3, -6}, {20, 8, 1});
  d.seconds(0.5);
  d.parts.cam->SetTarget(*d.parts.truck);
  d.seconds(0.5);
  EXPECT_GT(camPos(d).z, -5.5f);
  EXPECT_LT(camPos(d).z, d.position().z);
}

TEST(VehicleCamera, HoldsStillWhileTheGameIsPaused) {
  DriveScene d;
  d.seconds(0.5);
  d.parts.cam->SetTarget(*d.parts.truck);
  d.rt.time().timeScale = 0.0;
  const glm::vec3 before = camPos(d);
  d.parts.truck->transform().setPosition({5, 0.7f, 5});
  d.rt.runFrames(30, 0.02);
  EXPECT_EQ(camPos(d), before);
  d.rt.time().timeScale = 1.0;
}

}  // namespace
