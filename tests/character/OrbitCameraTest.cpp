// The orbit camera: where it starts, how the drag axes turn it within its pitch limits,
// that it keeps circling its target, and Camposition's switch to the "MenPos" object.

#include <glm/geometric.hpp>

#include "CharacterFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TouchDragInput.h"
#include "game/level/character/MouseOrbitImproved.h"

namespace chartest {
namespace {

using game::MouseOrbitImproved;

// Runs the orbit camera in a small scene and compares its pose with one computed independently
// from its yaw, pitch and distance. Each test calls build(), then runs a first frame in which the
// camera takes its starting angles, and only then moves the target, overrides axes or calls
// Camposition. The camera catches up during a frame, so expectOrbiting() is meaningful only after
// steps().
class OrbitCamera : public CharacterTest {
 protected:
  void build(glm::vec3 cameraEuler = {0, 0, 0}, bool withBody = false) {
    open([=, this](eng::Scene& s) {
      walker = s.CreateObject("Walker");
      walker->transform().setPosition({3, 1, -2});
      menPos = s.CreateObject("Menpos");  // the object name is not the tag
      menPos->setTag("MenPos");
      menPos->transform().setPosition({-10, 0, 4});
      camera = s.CreateObject("ChracterCam");
      camera->transform().setEulerAngles(cameraEuler);
      // Without gravity switched off the body would pull the camera down between frames.
      if (withBody) camera->AddComponent<eng::Rigidbody>()->setUseGravity(false);
      orbit = camera->AddComponent<MouseOrbitImproved>();
      orbit->target = walker;
    });
  }
  // Where the camera must stand: behind the target along its own view, `distance` away.
  void expectOrbiting(const GO& around) {
    // The names are crossed: orbit->y is the pitch about the X axis and orbit->x the yaw about the
    // Y axis.
    const glm::quat rot = eng::eulerDegrees({orbit->y, orbit->x, 0});
    EXPECT_LT(angleBetween(camera->transform().rotation(), rot), 1e-3f);
    // With yaw 90, pitch 0 and distance 5 the offset (0, 0, -5) turns into (-5, 0, 0), so for the
    // walker at (3, 1, -2) the camera belongs at (-2, 1, -2).
    const glm::vec3 want = pos(around) + rot * glm::vec3(0, 0, -orbit->distance);
    EXPECT_LT(glm::length(pos(camera) - want), 1e-4f);
  }

  GO walker, menPos, camera;
  std::shared_ptr<MouseOrbitImproved> orbit;
};

TEST_F(OrbitCamera, StartsFromTheCameraYawAndSignedPitchAndRegisters) {
  struct Case {
    glm::vec3 euler;
    float x, y;
  };
  // A camera tilted up reads 350 in editor angles; it keeps its -10, it does not snap to 80.
  const Case cases[] = {{{10, 30, 0}, 30, 10}, {{-10, 200, 0}, 200, -10}, {{0, 0, 0}, 0, 0}};
  for (const auto& c : cases) {
    build(c.euler);
    steps(1);
    // The instance is static and outlives a scene, so after each rebuild it must point to the new
    // camera, not to the one from the previous case.
    EXPECT_EQ(MouseOrbitImproved::instance.get(), orbit.get());
    EXPECT_NEAR(orbit->x, c.x, 1e-3f);
    EXPECT_NEAR(orbit->y, c.y, 1e-3f);
    EXPECT_FLOAT_EQ(orbit->GetX(), orbit->x);
    EXPECT_FLOAT_EQ(orbit->GetY(), orbit->y);
    expectOrbiting(walker);
  }
}

TEST_F(OrbitCamera, FollowsTheTargetInTheSameFrame) {
  build({15, 45, 0});
  steps(1);
  walker->transform().setPosition({20, 2, 7});
  steps(1);
  expectOrbiting(walker);
  // A dot product of 1 means that the camera looks straight at the target's new position.
  const glm::vec3 toTarget = glm::normalize(pos(walker) - pos(camera));
  EXPECT_NEAR(glm::dot(camera->transform().forward(), toTarget), 1.0f, 1e-5f);
}

TEST_F(OrbitCamera, AxesTurnItAndThePitchStaysWithinItsLimits) {
  struct Case {
    float horizontal, vertical;
    int frames;
    float x, y;
  };
  // At full axis a frame turns yaw by 12 degrees and pitch by 2.4. The last case therefore gives
  // 0.25 x 12 x 3 = 9 and 2.4 x 3 = 7.2, while 20 and 50 frames of pitch would reach -48 and 120
  // without the limits.
  const Case cases[] = {
      {1.0f, 0.0f, 1, 12.0f, 0.0f},    // 120 x distance 5 x 0.02
      {-0.5f, 0.0f, 2, -12.0f, 0.0f},  //
      {0.0f, 1.0f, 1, 0.0f, -2.4f},    // 120 x 0.02, pitch goes down with the axis
      {0.0f, 1.0f, 20, 0.0f, -20.0f},  // held at yMinLimit
      {0.0f, -1.0f, 50, 0.0f, 80.0f},  // held at yMaxLimit
      {0.25f, -1.0f, 3, 9.0f, 7.2f},   //
  };
  for (const auto& c : cases) {
    build();
    // The starting angles are taken with the axes at rest, so exactly c.frames frames of turning
    // follow.
    steps(1);
    rt.input().setAxisOverride("Horizontal", c.horizontal);
    rt.input().setAxisOverride("Vertical", c.vertical);
    steps(c.frames);
    // An override left in place would already turn the next case's camera during its first frame.
    rt.input().clearAxisOverride("Horizontal");
    rt.input().clearAxisOverride("Vertical");
    EXPECT_NEAR(orbit->x, c.x, 1e-3f) << c.horizontal << "," << c.vertical << " x" << c.frames;
    EXPECT_NEAR(orbit->y, c.y, 1e-3f) << c.horizontal << "," << c.vertical << " x" << c.frames;
    expectOrbiting(walker);
  }
}

TEST(OrbitClamp, WrapsOnceThenClamps) {
  struct Case {
    float angle, result;
  };
  // Only one full turn is added or removed: -700 becomes -340 and is clamped to -20, whereas a
  // second turn would have given 20, which lies within the limits.
  const Case cases[] = {{-370, -10}, {370, 10},   {-20, -20}, {-21, -20},
                        {81, 80},    {-700, -20}, {30, 30}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(MouseOrbitImproved::ClampAngle(c.angle, -20, 80), c.result) << c.angle;
}

TEST_F(OrbitCamera, WithADragAreaOnlyTheDragTurnsIt) {
  build();
  std::shared_ptr<eng::TouchDragInput> drag;
  drag = scene().CreateObject("DragArea")->AddComponent<eng::TouchDragInput>();
  drag->sourceHorizontal = "Drag X";
  drag->sourceVertical = "Drag Y";
  orbit->dragInput = drag;
  steps(1);
  rt.input().setAxisOverride("Horizontal", 1.0f);  // the keys walk, they do not look around
  steps(1);
  EXPECT_FLOAT_EQ(orbit->x, 0.0f);
  rt.input().setAxisOverride("Drag X", 1.0f);
  rt.input().setAxisOverride("Drag Y", 0.5f);
  steps(1);
  // "Horizontal" is still held at 1 here, so 12 rather than 24 shows that it adds nothing. The
  // pitch is half of a full frame's 2.4, downwards.
  EXPECT_NEAR(orbit->x, 12.0f, 1e-4f);
  EXPECT_NEAR(orbit->y, -1.2f, 1e-4f);
}

TEST_F(OrbitCamera, ItsOwnBodyIsKeptFromTurning) {
  build({}, true);
  steps(1);
  auto body = camera->GetComponent<eng::Rigidbody>();
  // The test never assigns the body; the component has to pick it up from its own object.
  EXPECT_EQ(orbit->rigidbody.get(), body.get());
  // The mask compares only these bits, so further constraints on the body would not fail the test.
  EXPECT_EQ(static_cast<int>(body->constraints()) & 112, 112);
}

TEST_F(OrbitCamera, CampositionCirclesTheMenPosObject) {
  build({20, 0, 0});
  steps(1);
  orbit->Camposition();
  // The target changes at once, but the camera itself moves only in the next frame.
  EXPECT_EQ(orbit->target.get(), menPos.get());
  steps(1);
  expectOrbiting(menPos);
}

TEST_F(OrbitCamera, CampositionWithoutAMenPosKeepsTheTarget) {
  build();
  // An inactive object is not found by the search for the tag, so this stands for a scene without
  // one.
  menPos->SetActive(false);
  steps(1);
  // Called by name, it still reports success: the missing object is logged and the old target
  // kept.
  EXPECT_TRUE(orbit->call("Camposition"));
  EXPECT_EQ(orbit->target.get(), walker.get());
  EXPECT_TRUE(eng::Log::contains("MenPos"));
  steps(1);
  expectOrbiting(walker);
}

TEST_F(OrbitCamera, WithoutATargetItStaysPut) {
  build({0, 10, 0});
  // Cleared before the first frame, so the camera never has a target to circle.
  orbit->target.reset();
  camera->transform().setPosition({1, 2, 3});
  rt.input().setAxisOverride("Horizontal", 1.0f);
  steps(3);
  rt.input().clearAxisOverride("Horizontal");
  EXPECT_EQ(pos(camera), glm::vec3(1, 2, 3));
  // The starting yaw is still read, but the held axis adds nothing; with a target, three frames
  // would have added 36 degrees.
  EXPECT_NEAR(orbit->x, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace chartest
