// The drag-to-turn camera rig: the drag turns the target by pixels / 5 whatever the time,
// the idle turn runs in game time, and the pivot follows with its factor held at 1.

#include "CharacterFixture.h"
#include "engine/core/Time.h"
#include "game/level/character/CameraRotationHandler.h"

namespace chartest {
namespace {

using game::CameraRotationHandler;

constexpr double kFrame = 1.0 / 60.0;

class CameraRotation : public CharacterTest {
 protected:
  void build(float cameraSpeed, float targetYaw = 0.0f) {
    open([=, this](eng::Scene& s) {
      auto rig = s.CreateObject("CameraRig");
      pivot = rig->CreateChild("Pivot");
      target = rig->CreateChild("Target");
      setYaw(target, targetYaw);
      handler = rig->AddComponent<CameraRotationHandler>();
      handler->cameraParentPivot = pivot;
      handler->targetObject = target;
      handler->cameraSpeed = cameraSpeed;
    });
  }
  void frameWithPointer(float x, bool held) {
    rt.input().setPointer({x, 300.0f}, held);
    rt.frame(kFrame);
  }

  GO pivot, target;
  std::shared_ptr<CameraRotationHandler> handler;
};

TEST_F(CameraRotation, DragTurnsTheTargetOneDegreePerFivePixels) {
  build(0.0f);
  struct Step {
    float x;
    bool held;
    float yaw;  // of the target after the frame
  };
  const Step drag[] = {
      {100, true, 0},   // went down: nothing turns yet
      {150, true, 10},  //
      {150, true, 10},  // resting finger
      {125, true, 5},   //
      {125, false, 5},  // lifted, and the idle turn is 0 at cameraSpeed 0
  };
  for (const auto& s : drag) {
    frameWithPointer(s.x, s.held);
    EXPECT_NEAR(yawOf(target), s.yaw, 1e-3f) << s.x;
  }
  EXPECT_EQ(handler->prevPos.x, 125.0f);
  EXPECT_LT(angleBetween(pivot->transform().rotation(), glm::quat(1, 0, 0, 0)), 1e-4f);
}

TEST_F(CameraRotation, ATapWithinOneFrameTurnsNothingByDrag) {
  build(0.0f);
  rt.frame(kFrame);
  rt.input().setPointer({400, 300}, true);
  rt.input().setPointer({400, 300}, false);
  rt.frame(kFrame);
  EXPECT_EQ(handler->prevPos.x, 400.0f);
  frameWithPointer(400, false);
  EXPECT_NEAR(yawOf(target), 0.0f, 1e-4f);
}

TEST_F(CameraRotation, UntouchedTheTargetTurnsAtCameraSpeedAndThePivotFollows) {
  build(30.0f);
  for (int k = 0; k < 60; ++k) rt.frame(kFrame);
  EXPECT_NEAR(yawOf(target), 30.0f, 1e-2f);
  // Each frame closes half the gap (30 x 1/60) to where the target was, so the pivot
  // settles one frame's turn, plus as much again halved and so on, behind: 1 degree.
  EXPECT_NEAR(yawOf(pivot), 29.0f, 1e-2f);
}

TEST_F(CameraRotation, TheFollowFactorCountsAsOneAboveOne) {
  build(120.0f, 40.0f);  // 120 x 1/60 = 2
  rt.frame(kFrame);
  EXPECT_NEAR(yawOf(pivot), 40.0f, 1e-3f);  // caught up with where the target was
  EXPECT_NEAR(yawOf(target), 42.0f, 1e-3f);
}

TEST_F(CameraRotation, SpeedZeroFreezesPivotAndIdleButNotTheDrag) {
  build(0.0f, 25.0f);
  for (int k = 0; k < 10; ++k) rt.frame(kFrame);
  EXPECT_NEAR(yawOf(target), 25.0f, 1e-4f);
  EXPECT_NEAR(yawOf(pivot), 0.0f, 1e-4f);
  frameWithPointer(0, true);
  frameWithPointer(-50, true);
  EXPECT_NEAR(yawOf(target), 15.0f, 1e-3f);
  EXPECT_NEAR(yawOf(pivot), 0.0f, 1e-4f);
}

TEST_F(CameraRotation, PausedTheDragStillTurnsButNothingElseMoves) {
  build(30.0f);
  rt.frame(kFrame);
  const float pivotYaw = yawOf(pivot), targetYaw = yawOf(target);
  eng::Time::setTimeScale(0.0);
  for (int k = 0; k < 10; ++k) rt.frame(kFrame);
  EXPECT_NEAR(yawOf(target), targetYaw, 1e-4f);
  frameWithPointer(200, true);
  frameWithPointer(260, true);
  EXPECT_NEAR(yawOf(target), targetYaw + 12.0f, 1e-3f);
  EXPECT_NEAR(yawOf(pivot), pivotYaw, 1e-4f);
  eng::Time::setTimeScale(1.0);
}

TEST_F(CameraRotation, AnUnsetPivotIsOneErrorLine) {
  build(30.0f);
  handler->cameraParentPivot.reset();
  for (int k = 0; k < 5; ++k) rt.frame(kFrame);
  EXPECT_EQ(eng::Log::count("CameraRig: CameraRotationHandler.cameraParentPivot is not set"), 1);
}

}  // namespace
}  // namespace chartest
