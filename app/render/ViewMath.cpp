/*
 * Builds a frame's matrices from plain descriptions, with no state kept between calls. Everything
 * is left-handed with clip depth from -1 to 1, so projection, frustum planes and shadow bias must
 * change together. Inputs such as clip distances and aspect are clamped first to keep the
 * divisions finite.
 */
#include "app/render/ViewMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace app {

glm::mat4 cameraView(const CameraDesc& camera) {
  // Camera space: +X right, +Y up, +Z into the screen.
  glm::mat4 world = glm::translate(glm::mat4(1.0f), camera.position) *
                    glm::mat4_cast(glm::normalize(camera.rotation));
  // The view undoes the camera's placement; normalising the rotation keeps scale out of it.
  return glm::inverse(world);
}

glm::mat4 cameraProjection(const CameraDesc& camera, float aspect) {
  float nearClip = std::max(camera.nearClip, 1e-3f);
  float farClip = std::max(camera.farClip, nearClip * 1.01f);
  float fov = glm::radians(std::clamp(camera.fovYDegrees, 1.0f, 179.0f));
  return glm::perspectiveLH_NO(fov, std::max(aspect, 1e-3f), nearClip, farClip);
}

ScreenPoint projectToScreen(const CameraDesc& camera, glm::ivec2 size, const glm::vec3& world) {
  float aspect = static_cast<float>(std::max(size.x, 1)) / static_cast<float>(std::max(size.y, 1));
  glm::vec4 view = cameraView(camera) * glm::vec4(world, 1.0f);
  glm::vec4 clip = cameraProjection(camera, aspect) * view;
  ScreenPoint p;
  p.depth = view.z;
  // In this projection w is the view depth, so a point at or behind the camera keeps pixel (0, 0)
  // and is told by its depth.
  if (clip.w <= 1e-6f) return p;
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  p.pixel = {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
  return p;
}

// A point is inside when -w <= x <= w, and likewise for y and z; each side becomes a sum or
// difference of matrix rows.
Frustum Frustum::fromViewProjection(const glm::mat4& m) {
  Frustum f;
  glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  // Unit normals make the plane distances world units, comparable with a radius.
  for (auto& p : f.planes) p /= glm::length(glm::vec3(p));
  return f;
}

// Conservative: a sphere just outside a corner may still pass.
bool Frustum::intersectsSphere(const glm::vec3& c, float radius) const {
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -radius) return false;
  return true;
}

ShadowFit fitShadow(const CameraDesc& camera, float aspect, const LightDesc& light, int mapSize) {
  ShadowFit fit;
  float n = std::max(camera.nearClip, 1e-3f);
  float f = std::max(std::min(light.shadowDistance, camera.farClip), n * 1.01f);
  float tanY = std::tan(glm::radians(std::clamp(camera.fovYDegrees, 1.0f, 179.0f)) * 0.5f);
  float tanX = tanY * std::max(aspect, 1e-3f);
  float k = tanX * tanX + tanY * tanY;
  // The smallest sphere through the slice's corners, centred on the view axis.
  float z = std::min((f + n) * (1.0f + k) * 0.5f, f);
  // For n = 1, f = 9, k = 0.5, z is 7.5 and near and far corners both lie sqrt(42.75) away.
  float radius = std::sqrt((f - z) * (f - z) + f * f * k);
  glm::vec3 forward = glm::normalize(camera.rotation) * glm::vec3(0.0f, 0.0f, 1.0f);
  glm::vec3 centre = camera.position + forward * z;

  glm::vec3 dir = glm::length(light.direction) > 1e-6f ? glm::normalize(light.direction)
                                                       : glm::vec3(0.0f, -1.0f, 0.0f);
  // An up vector parallel to the light would break lookAtLH.
  glm::vec3 up = std::fabs(dir.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0, 1, 0);
  glm::mat4 rot = glm::lookAtLH(glm::vec3(0.0f), dir, up);

  float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
  glm::vec3 c = glm::vec3(rot * glm::vec4(centre, 1.0f));
  // Moves in whole texels: with texel 0.5, 3.7 becomes 3.5.
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Casters up to a good distance towards the light still throw shadows into the slice.
  float behind = std::max(radius, 60.0f);
  glm::mat4 proj = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                   c.z - radius - behind, c.z + radius);
  fit.viewProj = proj * rot;
  glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  fit.texture = bias * fit.viewProj;
  fit.texelWorld = texel;
  fit.centre = centre;
  fit.radius = radius;
  return fit;
}

float FogConstants::at(float distance) const {
  float x = k * distance;
  return std::clamp((1.0f - std::exp(-x * x)) * norm, 0.0f, 1.0f);
}

// Disabled fog keeps k and norm at 0, so at() gives 0. The floor on thickness keeps norm's divisor
// above zero.
FogConstants fogConstants(const FogDesc& fog, float farClip) {
  FogConstants c;
  if (!fog.enabled) return c;
  float t = std::max(fog.thickness, 0.05f);
  c.k = t / std::max(farClip, 1e-3f);
  c.norm = 1.0f / (1.0f - std::exp(-t * t));
  return c;
}

}  // namespace app
