#pragma once
// The matrices of a frame: the camera's view and projection, its frustum for culling, the
// light's shadow projection fitted around what the camera sees, and the fog constants.
// Pure maths, so it is tested without a GL context.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "app/render/RenderFrame.h"

namespace app {

glm::mat4 cameraView(const CameraDesc& camera);
glm::mat4 cameraProjection(const CameraDesc& camera, float aspect);

// Where a world point lands on a surface of `size` pixels (origin top-left), and its depth
// along the view; depth <= 0 means the point is behind the camera.
struct ScreenPoint {
  glm::vec2 pixel{0.0f};
  float depth = 0.0f;
};
ScreenPoint projectToScreen(const CameraDesc& camera, glm::ivec2 size, const glm::vec3& world);

// Six planes (xyz = inward normal, w = distance) of a view-projection's clip volume.
struct Frustum {
  std::array<glm::vec4, 6> planes{};
  static Frustum fromViewProjection(const glm::mat4& viewProj);
  bool intersectsSphere(const glm::vec3& centre, float radius) const;
};

struct ShadowFit {
  glm::mat4 viewProj{1.0f};  // world to the light's clip space
  glm::mat4 texture{1.0f};   // world to shadow-map texture space ([0, 1] in x, y and depth)
  float texelWorld = 0.0f;   // world size of one shadow-map texel
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

// A sphere around the camera's view slice out to the shadow distance, seen along the
// light. The sphere does not change with the camera's rotation, and its centre is snapped
// to whole texels, so shadow edges stay still while the camera turns and moves.
ShadowFit fitShadow(const CameraDesc& camera, float aspect, const LightDesc& light, int mapSize);

// Fog amount f(d) = (1 - exp(-(k d)^2)) * norm, which reaches exactly 1 at the far clip.
struct FogConstants {
  float k = 0.0f;
  float norm = 0.0f;
  float at(float distance) const;
};
FogConstants fogConstants(const FogDesc& fog, float farClip);

}  // namespace app
