#pragma once
// One frame to draw, as plain values: the app copies the scene's cameras, lights and mesh
// renderers into this and the renderer never sees an engine object.
//
// World conventions (the engine's): +Y up, +X right, +Z forward, left-handed. A camera with
// the identity rotation looks along +Z with +Y up; the light shines along its direction.

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace app {

// Built-in low-poly primitives, sized like the usual engine primitives:
//   Cube        1 x 1 x 1, centred
//   Sphere      diameter 1, centred
//   Cylinder    diameter 1, height 2, centred (y from -1 to 1)
//   Cone        base diameter 1 at y = -0.5, tip at y = 0.5
//   Capsule     diameter 1, height 2, centred
//   Plane       10 x 10 in XZ, facing +Y, centred
//   Wedge       a ramp in the unit cube: floor and back face full, rising from z = -0.5
//               (height 0) to z = +0.5 (height 1)
//   Ring        a torus in XZ, outer diameter 1, tube diameter 0.2
//   ArrowPlane  1 x 1 in XZ, facing +Y; texture u runs along +Z so arrows point forward
enum class MeshId : uint8_t {
  Cube,
  Sphere,
  Cylinder,
  Cone,
  Capsule,
  Plane,
  Wedge,
  Ring,
  ArrowPlane,
  Count
};
inline constexpr size_t kMeshCount = static_cast<size_t>(MeshId::Count);

enum class MaterialId : uint8_t {
  Lit,    // flat-shaded, lit, fogged, receives and casts shadows
  Unlit,  // colour as given, fogged
  Arrow,  // the scrolling arrow texture times the colour, blended, unlit
  Water,  // lit, mirrors the sky at grazing angles, a glint of sun; alpha below 1 shows the bed
  Count
};
inline constexpr size_t kMaterialCount = static_cast<size_t>(MaterialId::Count);

enum class ShadowMode : uint8_t { None, Hard, Soft };

struct CameraDesc {
  glm::vec3 position{0.0f, 1.0f, -10.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fovYDegrees = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
};

struct LightDesc {
  glm::vec3 direction{0.3f, -1.0f, 0.45f};  // the way the light travels; need not be unit
  glm::vec3 color{1.0f, 0.96f, 0.86f};
  glm::vec3 ambient{0.45f, 0.5f, 0.58f};
  ShadowMode shadows = ShadowMode::Soft;
  float shadowStrength = 0.65f;  // 1 = shadowed surfaces get ambient light only
  float shadowDistance = 70.0f;  // shadows drawn up to this far from the camera
};

struct SkyDesc {
  glm::vec3 horizon{0.78f, 0.9f, 0.98f};
  glm::vec3 zenith{0.3f, 0.62f, 0.95f};
  bool sun = true;  // a soft sun glow in the light's direction
};

struct FogDesc {
  bool enabled = true;
  glm::vec3 color{0.78f, 0.9f, 0.98f};
  // How thick the air looks; whatever the value, the fog is full at the far clip plane so
  // nothing is cut off by it.
  float thickness = 1.6f;
};

struct RenderItem {
  MeshId mesh = MeshId::Cube;
  MaterialId material = MaterialId::Lit;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};  // alpha below 1 draws blended after the opaque items
  glm::vec2 textureScale{1.0f, 1.0f};
  glm::vec2 textureOffset{0.0f, 0.0f};  // the material's "_MainTex" offset
  bool castShadows = true;
};

struct RenderFrame {
  CameraDesc camera;
  LightDesc light;
  SkyDesc sky;
  FogDesc fog;
  std::vector<RenderItem> items;
};

struct RenderStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  int items = 0;
  int batches = 0;  // scene batches (material, mesh, pass)

  RenderStats& operator+=(const RenderStats& o) {
    drawCalls += o.drawCalls;
    triangles += o.triangles;
    items += o.items;
    batches += o.batches;
    return *this;
  }
};

}  // namespace app
