/*
 * Checks the camera, frustum, fog and shadow-fit maths on plain numbers, with no GL context. The
 * camera tests start from one camera at the origin that looks along +Z, so expected positions can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "app/render/ViewMath.h"

namespace {

using app::CameraDesc;

CameraDesc lookingForward() {
  CameraDesc c;
  c.position = {0, 0, 0};
  // glm's constructor takes w first, so this is the identity rotation.
  c.rotation = glm::quat(1, 0, 0, 0);
  c.fovYDegrees = 60;
  c.nearClip = 0.3f;
  c.farClip = 200;
  return c;
}

TEST(ViewMath, CameraLooksAlongPlusZWithRightOnTheRightAndUpOnTop) {
  const glm::ivec2 size{320, 180};
  const CameraDesc cam = lookingForward();
  auto centre = app::projectToScreen(cam, size, {0, 0, 10});
  EXPECT_NEAR(centre.pixel.x, 160, 1e-3);
  EXPECT_NEAR(centre.pixel.y, 90, 1e-3);
  EXPECT_GT(centre.depth, 0);
  EXPECT_GT(app::projectToScreen(cam, size, {1, 0, 10}).pixel.x, 160);
  // Pixel y grows downwards, so a point above the axis lands at less than 90.
  EXPECT_LT(app::projectToScreen(cam, size, {0, 1, 10}).pixel.y, 90);
  EXPECT_LT(app::projectToScreen(cam, size, {0, 0, -10}).depth, 0);

  // Turned 90 degrees about Y, the camera looks along +X (the engine's forward rule).
  CameraDesc turned = cam;
  // A positive quarter turn about Y carries +Z onto +X.
  turned.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  auto p = app::projectToScreen(turned, size, {10, 0, 0});
  EXPECT_NEAR(p.pixel.x, 160, 1e-2);
  EXPECT_GT(p.depth, 0);
}

TEST(ViewMath, FrustumKeepsWhatTheCameraSees) {
  const CameraDesc cam = lookingForward();
  auto f = app::Frustum::fromViewProjection(app::cameraProjection(cam, 16.0f / 9) *
                                            app::cameraView(cam));
  // The clip range is 0.3 to 200. At z 250 a radius of 1 stays beyond it, but 60 reaches back to
  // 190 and counts as visible. The sphere at -0.5 with radius 1 reaches forward to 0.5, past the
  // near plane. At depth 10 the view is only about 10.3 wide to each side, so x 100 is out.
  struct Case {
    glm::vec3 centre;
    float radius;
    bool visible;
  } cases[] = {
      {{0, 0, 10}, 0.5f, true}, {{0, 0, -10}, 0.5f, false}, {{0, 0, 250}, 1, false},
      {{0, 0, 250}, 60, true},  {{100, 0, 10}, 1, false},   {{0, 0, -0.5f}, 1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.intersectsSphere(c.centre, c.radius), c.visible)
        << c.centre.x << "," << c.centre.y << "," << c.centre.z << " r " << c.radius;
}

TEST(ViewMath, FogIsClearAtTheEyeAndFullAtTheFarClip) {
  for (float far : {200.0f, 450.0f}) {
    for (float thickness : {0.5f, 1.6f, 4.0f}) {
      app::FogDesc fog;
      fog.thickness = thickness;
      auto c = app::fogConstants(fog, far);
      EXPECT_FLOAT_EQ(c.at(0), 0.0f);
      EXPECT_NEAR(c.at(far), 1.0f, 1e-5);
      EXPECT_LT(c.at(far * 0.5f), c.at(far * 0.75f));
    }
  }
  app::FogDesc off;
  off.enabled = false;
  EXPECT_EQ(app::fogConstants(off, 200).at(150), 0.0f);
}

TEST(ViewMath, ShadowFitCoversTheViewAndIgnoresTheCameraTurning) {
  CameraDesc cam = lookingForward();
  cam.position = {3, 2, -5};
  app::LightDesc light;
  light.direction = {0.4f, -1, 0.3f};
  light.shadowDistance = 50;
  auto fit = app::fitShadow(cam, 16.0f / 9, light, 2048);
  // Points in view within the shadow distance land inside the map.
  for (glm::vec3 local :
       {glm::vec3(0, 0, 1), glm::vec3(0, 0, 49), glm::vec3(20, -10, 40), glm::vec3(-30, 15, 45)}) {
    // The camera is unrotated, so adding its position is enough to turn a view offset into a world
    // point. All three results, depth included, must fall between 0 and 1.
    glm::vec4 t = fit.texture * glm::vec4(cam.position + local, 1);
    for (int a = 0; a < 3; ++a) {
      EXPECT_GT(t[a], 0.0f) << a;
      EXPECT_LT(t[a], 1.0f) << a;
    }
  }
  // The map spans the fitted sphere's diameter, so one texel covers 2 * radius / 2048 in the
  // world.
  EXPECT_NEAR(fit.texelWorld, 2 * fit.radius / 2048, 1e-6);
  // Only the position matters for the extent, so edges do not swim as the camera looks around.
  CameraDesc turned = cam;
  turned.rotation = glm::angleAxis(glm::radians(70.0f), glm::normalize(glm::vec3(0.2f, 1, 0)));
  EXPECT_FLOAT_EQ(app::fitShadow(turned, 16.0f / 9, light, 2048).radius, fit.radius);
}

}  // namespace
