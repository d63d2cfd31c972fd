// The walking controller on a small scene: a walker with a body, animator and footstep
// source, the on-screen stick, and the orbit camera it turns towards.

#include <cmath>

#include <glm/geometric.hpp>

#include "CharacterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/level/character/MouseOrbitImproved.h"
#include "game/sound/ClipNames.h"

namespace chartest {
namespace {

using game::LeftJoystickPlayerController;
using game::MouseOrbitImproved;

// What the walker is given in the scene.
struct Parts {
  // A flag set to false leaves one thing out: no Rigidbody is added, or the controller's
  // leftJoystick or rotationTarget stays unset. The stick and turn target objects are created
  // either way.
  bool body = true, stick = true, target = true;
};

// The handles are filled by build, so a test calls it before using them. Table tests call it again
// for each case, so that no heading or position carries over from the case before.
class Walking : public CharacterTest {
 protected:
  void build(float cameraYaw, Parts parts = Parts()) {
    open([=, this](eng::Scene& s) {
      walker = s.CreateObject("Walker");
      walker->setTag("Players");
      // Without gravity no fall is mixed into the walk, which the step test expects to leave y
      // unchanged.
      if (parts.body) walker->AddComponent<eng::Rigidbody>()->setUseGravity(false);
      animator = walker->AddComponent<eng::Animator>();
      footsteps = walker->AddComponent<eng::AudioSource>();
      footsteps->playOnAwake = false;
      stickObj = s.CreateObject("Joystick");
      stick = stickObj->AddComponent<eng::Joystick>();
      stick->sourceHorizontal = "Joystick X";
      stick->sourceVertical = "Joystick Y";
      auto turnTarget = s.CreateObject("RotationTarget");
      controller = walker->AddComponent<LeftJoystickPlayerController>();
      if (parts.stick) controller->leftJoystick = stick;
      if (parts.target) controller->rotationTarget = turnTarget;
      controller->animator = animator;
      controller->aniwalk = footsteps;
      controller->aniwalkclip = game::clips::kFootsteps;
      controller->moveSpeed = 2.0f;
      camera = s.CreateObject("ChracterCam");
      setYaw(camera, cameraYaw);
      orbit = camera->AddComponent<MouseOrbitImproved>();
      orbit->target = walker;
    });
  }
  // Reads back what the controller wrote to the animator, so the key must match the controller's
  // spelling letter for letter.
  bool running() const { return animator->GetBool("IsRuning"); }

  GO walker, stickObj, camera;
  std::shared_ptr<eng::Animator> animator;
  std::shared_ptr<eng::AudioSource> footsteps;
  std::shared_ptr<eng::Joystick> stick;
  std::shared_ptr<LeftJoystickPlayerController> controller;
  std::shared_ptr<MouseOrbitImproved> orbit;
};

struct ShapeCase {
  glm::vec2 in;
  glm::vec3 out;
};

TEST(WalkingShape, DiagonalsShrinkAxesStay) {
  const ShapeCase cases[] = {
      {{0.707f, 0.707f}, {0.5f, 0.0f, 0.5f}},     {{1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
      {{0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}},       {{-0.6f, 0.8f}, {-0.36f, 0.0f, 0.64f}},
      {{-0.707f, -0.707f}, {-0.5f, 0.0f, -0.5f}},
  };
  for (const auto& c : cases) {
    const glm::vec3 got = LeftJoystickPlayerController::ShapeInput(c.in);
    EXPECT_NEAR(got.x, c.out.x, 1e-3f) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(got.y, 0.0f, 1e-6f);
    EXPECT_NEAR(got.z, c.out.z, 1e-3f) << c.in.x << "," << c.in.y;
  }
}

TEST_F(Walking, OneStepMovesByTheShapedPushTimesTheSpeedSquared) {
  struct Case {
    glm::vec2 push;
    glm::vec3 moved;  // moveSpeed 2 enters twice: 4 x 0.02 s per unit of shaped push
  };
  // The diagonal push is shaped to about 0.5 per axis, so each axis moves 0.5 x 4 x 0.02 = 0.04.
  // At camera yaw 0 the stick's axes fall on world x and z.
  const Case cases[] = {
      {{0.0f, 1.0f}, {0.0f, 0.0f, 0.08f}},
      {{1.0f, 0.0f}, {0.08f, 0.0f, 0.0f}},
      {{0.707f, 0.707f}, {0.04f, 0.0f, 0.04f}},
  };
  for (const auto& c : cases) {
    build(0.0f);
    const glm::vec3 before = pos(walker);
    stick->setInput(c.push);
    steps(1);
    const glm::vec3 moved = pos(walker) - before;
    EXPECT_NEAR(moved.x, c.moved.x, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-6f);
    EXPECT_NEAR(moved.z, c.moved.z, 1e-4f);
  }
}

TEST_F(Walking, WalksRelativeToTheOrbitCameraOnceTurnedToItsYaw) {
  struct Case {
    float cameraYaw;
    glm::vec2 push;
    glm::vec3 direction;
  };
  // Yaw is in degrees, and 90 turns forward from +z to +x, so a push to the right then walks
  // towards -z.
  const Case cases[] = {
      {0.0f, {0.0f, 1.0f}, {0, 0, 1}},    {90.0f, {0.0f, 1.0f}, {1, 0, 0}},
      {180.0f, {0.0f, 1.0f}, {0, 0, -1}}, {270.0f, {0.0f, 1.0f}, {-1, 0, 0}},
      {90.0f, {1.0f, 0.0f}, {0, 0, -1}},  {0.0f, {0.0f, -1.0f}, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    build(c.cameraYaw);
    stick->setInput(c.push);
    // That leaves 0.9^150, about 1.4e-7, of the gap, so even 270 degrees shrinks to about 0.00004,
    // well within the 0.01 allowed below.
    steps(150);  // the heading closes a tenth of the gap per step
    EXPECT_NEAR(controller->tempRotation, orbit->x, 0.01f) << c.cameraYaw;
    const glm::vec3 before = pos(walker);
    steps(1);
    const glm::vec3 dir = glm::normalize(pos(walker) - before);
    EXPECT_NEAR(glm::dot(dir, c.direction), 1.0f, 1e-4f) << c.cameraYaw;
  }
}

TEST_F(Walking, RunsWhilePushedAndStandsStillOnceReleased) {
  build(120.0f);
  stick->setInput({0.3f, 0.9f});
  // Five steps leave 0.9^5, about 59 percent, of any turn still open, so the facing check below
  // would notice if turning went on after the release.
  steps(5);
  EXPECT_TRUE(running());
  stick->release();
  // The controller needs a step to see the release, so position and facing are recorded after it.
  steps(1);
  EXPECT_FALSE(running());
  const glm::vec3 at = pos(walker);
  const glm::quat facing = walker->transform().rotation();
  steps(20);
  EXPECT_EQ(pos(walker), at);
  EXPECT_LT(angleBetween(walker->transform().rotation(), facing), 1e-3f);
  EXPECT_EQ(controller->leftJoystickInput, glm::vec3(0.0f));
}

TEST_F(Walking, ScriptedStickAxesAndKeysBothWalkTheStickWinning) {
  struct Case {
    const char* axis;  // fed for the whole walk
    float value;
    const char* otherAxis;
    float otherValue;
    float dz;  // sign of the walk along z
  };
  const Case cases[] = {
      {"Joystick Y", 1.0f, nullptr, 0.0f, 1.0f},
      {"Vertical", 1.0f, nullptr, 0.0f, 1.0f},
      {"Vertical", -1.0f, nullptr, 0.0f, -1.0f},
      {"Joystick Y", -1.0f, "Vertical", 1.0f, -1.0f},
  };
  for (const auto& c : cases) {
    build(0.0f);
    rt.input().setAxisOverride(c.axis, c.value);
    if (c.otherAxis) rt.input().setAxisOverride(c.otherAxis, c.otherValue);
    const glm::vec3 before = pos(walker);
    steps(3);
    // Cleared before the next case, so that an axis fed here doesn't also drive the next walk. No
    // step follows, so the animator still shows the last walking step when running() is read.
    rt.input().clearAxisOverride(c.axis);
    if (c.otherAxis) rt.input().clearAxisOverride(c.otherAxis);
    // Multiplying by dz makes the expected direction positive. Three full steps cover 3 x 0.08 =
    // 0.24, so 0.1 leaves a margin.
    EXPECT_GT((pos(walker).z - before.z) * c.dz, 0.1f) << c.axis << " " << c.value;
    EXPECT_TRUE(running());
  }
}

TEST_F(Walking, FootstepsOnlyInAnimalLevelsZeroToThree) {
  struct Case {
    int mode, level, plays;
  };
  const Case cases[] = {{2, 0, 1}, {2, 3, 1}, {2, 4, 0}, {1, 0, 0}, {1, 4, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    // The level is set before the scene is built because the controller reads mode and level when
    // it starts.
    setLevel(c.mode, c.level);
    build(0.0f);
    backend->clearHistory();
    stick->setInput({0.0f, 1.0f});
    steps(10);
    EXPECT_EQ(backend->playCount(game::clips::kFootsteps), c.plays)
        << "mode " << c.mode << " level " << c.level;
  }
}

TEST_F(Walking, FootstepsPlayOneClipAtATime) {
  setLevel(2, 1);
  build(0.0f);
  backend->clearHistory();
  stick->setInput({0.0f, 1.0f});
  const double clip = eng::Audio::clip(game::clips::kFootsteps)->length();
  // Plays begin at 0, 1 and 2 clip lengths, so stopping at 2.5 counts three, with the third
  // halfway through and the only one sounding. The half clip keeps the result clear of a restart
  // that comes a step late.
  steps(static_cast<int>(std::lround(2.5 * clip / kStep)));
  EXPECT_EQ(backend->playCount(game::clips::kFootsteps), 3);
  EXPECT_EQ(backend->playingCount(game::clips::kFootsteps), 1);
}

TEST_F(Walking, StartUpNamesWhatIsMissing) {
  struct Case {
    Parts parts;
    int bodyError, stickError, targetError;
  };
  const Case cases[] = {
      {{true, true, true}, 0, 0, 0},    {{false, true, true}, 1, 0, 0},
      {{true, false, true}, 0, 1, 0},   {{true, true, false}, 0, 0, 1},
      {{false, false, false}, 1, 1, 1},
  };
  for (const auto& c : cases) {
    // Emptied for each case, since the counts below are exact and messages from the case before
    // would add to them.
    eng::Log::clear();
    build(0.0f, c.parts);
    steps(1);
    EXPECT_EQ(eng::Log::count("A RigidBody component is required on this game object."),
              c.bodyError);
    EXPECT_EQ(eng::Log::count("The left joystick is not attached."), c.stickError);
    EXPECT_EQ(eng::Log::count("The target rotation game object is not attached."), c.targetError);
    // The scene never assigns rigidBody; the controller finds the body itself, so the field is
    // null just when none was added.
    EXPECT_EQ(controller->rigidBody.get() != nullptr, c.parts.body);
  }
}

TEST_F(Walking, ReadsModeAndLevelWhenItStarts) {
  setLevel(2, 3);
  build(0.0f);
  steps(1);
  EXPECT_EQ(controller->mode, 2);
  EXPECT_EQ(controller->level, 3);
}

}  // namespace
}  // namespace chartest
