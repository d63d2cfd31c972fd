// The chase camera on DriveCamera: cut behind the truck by SetTarget, trailing it after,
// never behind a wall, still while the game is paused; its four views, stored; the horn.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "DriveScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/sound/ClipNames.h"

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

// Obstacles round the truck's path as the farm has them: a barn wall behind it, a tree
// crown over it, a trunk beside it.
std::vector<std::shared_ptr<eng::Collider>> obstacles(eng::Scene& s) {
  std::vector<std::shared_ptr<eng::Collider>> out;
  for (auto [at, size] : {std::pair{glm::vec3(0, 4, -7), glm::vec3(24, 10, 1)},
                          std::pair{glm::vec3(0, 14, 2), glm::vec3(8, 3, 8)},
                          std::pair{glm::vec3(-5, 4, -2), glm::vec3(1, 8, 1)}})
    out.push_back(addGround(s, at, size)->GetComponent<eng::BoxCollider>());
  return out;
}

bool inside(const eng::Collider& c, glm::vec3 p) {
  const auto b = c.bounds();
  return p.x > b.min.x && p.y > b.min.y && p.z > b.min.z && p.x < b.max.x && p.y < b.max.y &&
         p.z < b.max.z;
}

TEST(VehicleCamera, NoViewEverEndsInsideACollider) {
  for (int v = 0; v < veh::kCameraViewCount; ++v) {
    const auto view = static_cast<veh::CameraView>(v);
    SCOPED_TRACE(veh::cameraViewName(view));
    DriveScene d;
    auto solid = obstacles(d.rt.scenes().activeScene());
    solid.push_back(d.parts.truck->GetComponent<eng::BoxCollider>());
    d.seconds(0.3);
    d.parts.cam->SetTarget(*d.parts.truck);
    d.parts.cam->SetView(view);
    // Backing towards the wall and turning under the crown, then forward out again.
    d.parts.brake->press();
    d.input().setAxisOverride("Horizontal", 0.7f);
    for (int f = 0; f < 400; ++f) {
      if (f == 250) {
        d.parts.brake->release();
        d.parts.gas->press();
      }
      d.rt.frame(0.02);
      const glm::vec3 cam = camPos(d);
      for (const auto& c : solid) ASSERT_FALSE(inside(*c, cam)) << c->name() << " frame " << f;
    }
  }
}

TEST(VehicleCamera, ViewsCycleInOrderAndTheChoiceIsStored) {
  DriveScene d;
  d.parts.cam->viewKey = "DriveCameraView";
  d.seconds(0.3);
  d.parts.cam->SetTarget(*d.parts.truck);
  const glm::vec3 truck = d.position();
  struct Seen {
    veh::CameraView view;
    float minHeight, maxHeight;  // above the truck
  };
  const Seen order[] = {{veh::CameraView::HighChase, 7.0f, 12.0f},
                        {veh::CameraView::Cab, 1.0f, 2.5f},
                        {veh::CameraView::TopDown, 25.0f, 40.0f},
                        {veh::CameraView::Chase, 3.0f, 4.5f}};
  for (const Seen& s : order) {
    d.parts.cam->CycleView();
    d.rt.frame(0.02);
    SCOPED_TRACE(veh::cameraViewName(s.view));
    EXPECT_EQ(d.parts.cam->view(), s.view);
    EXPECT_EQ(d.prefs->getInt("DriveCameraView"), static_cast<int>(s.view));
    const float above = camPos(d).y - truck.y;
    EXPECT_GT(above, s.minHeight);
    EXPECT_LT(above, s.maxHeight);
    // Every view shows the way ahead of the truck: it looks forward (top-down: down, with
    // the truck's forward up the screen).
    const glm::vec3 f = d.parts.camera->transform().forward();
    if (s.view == veh::CameraView::TopDown) {
      EXPECT_LT(f.y, -0.95f);
      EXPECT_GT(d.parts.camera->transform().up().z, 0.9f);
    } else {
      EXPECT_GT(f.z, 0.5f);
    }
  }
  d.prefs->setInt("DriveCameraView", 2);
  DriveScene again;
  again.prefs->setInt("DriveCameraView", 2);
  again.parts.cam->viewKey = "DriveCameraView";
  again.parts.cam->Start();
  EXPECT_EQ(again.parts.cam->view(), veh::CameraView::Cab);
  again.prefs->setInt("DriveCameraView", 17);  // not a view: the default one
  again.parts.cam->Start();
  EXPECT_EQ(again.parts.cam->view(), veh::CameraView::Chase);
}

TEST(VehicleCamera, InASteadyTurnItLooksIntoTheTurnWithTheTrucksBackInView) {
  DriveScene d;
  d.seconds(0.3);
  d.parts.cam->SetTarget(*d.parts.truck);
  d.parts.gas->press();
  d.seconds(3.0);
  d.input().setAxisOverride("Horizontal", 0.5f);  // a right turn
  d.seconds(4.0);
  // Where the camera stands, seen from the truck, against straight behind it.
  const glm::vec3 back = -d.parts.truck->transform().forward();
  glm::vec3 toCam = camPos(d) - d.position();
  toCam.y = 0.0f;
  const float angle = glm::degrees(
      std::atan2(back.x * toCam.z - back.z * toCam.x, back.x * toCam.x + back.z * toCam.z));
  // Out of a right turn the camera swings to the truck's left rear and looks right, ahead.
  EXPECT_GT(std::abs(angle), 2.0f);
  EXPECT_LT(std::abs(angle), d.parts.cam->maxOffAxisDegrees + 2.0f);
  const glm::vec3 look = d.parts.camera->transform().forward();
  const glm::vec3 right = d.parts.truck->transform().right();
  EXPECT_GT(glm::dot(look, right), 0.0f) << "looking into the turn";
}

class Horn : public ::testing::Test {
 protected:
  void SetUp() override { eng::Audio::setBackend(backend); }
  void TearDown() override { eng::Audio::setBackend(nullptr); }
  std::shared_ptr<eng::NullAudioBackend> backend = std::make_shared<eng::NullAudioBackend>();
};

TEST_F(Horn, SoundsThroughTheTrucksOwnSourceAndNotWithTheSoundOff) {
  // The switch as it stands when the horn sounds, whatever it was when the level began.
  for (int soundState : {0, 1}) {
    DriveScene d;
    const int before = backend->playCount(game::clips::kHorn);
    d.parts.controller->soundSwitchKey = "SoundState";
    d.prefs->setInt("SoundState", 1 - soundState);
    d.parts.controller->Start();
    d.prefs->setInt("SoundState", soundState);
    d.parts.controller->Horn();
    d.rt.frame(0.02);
    auto horn = d.parts.controller->hornSound.lock();
    EXPECT_EQ(backend->playCount(game::clips::kHorn) - before, soundState == 1 ? 0 : 1);
    if (soundState == 1) {
      EXPECT_EQ(d.parts.controller->hornCount(), 0);
      EXPECT_FALSE(horn && horn->isPlaying());
    } else {
      EXPECT_EQ(d.parts.controller->hornCount(), 1);
      ASSERT_TRUE(horn);
      EXPECT_EQ(&horn->gameObject(), d.parts.truck.get());
      EXPECT_TRUE(horn->isPlaying());
      EXPECT_FLOAT_EQ(horn->volume, d.parts.controller->hornVolume);
    }
  }
}

}  // namespace
