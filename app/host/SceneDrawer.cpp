/*
 * Copies what the loaded scenes show into a RenderFrame, a plain list of items plus camera, light
 * and fog. collectFrame walks the roots of each loaded scene, and collect goes down each object
 * tree, turning mesh renderers and particles into items. It reads the scene state as it stands at
 * the call.
 */
#include "app/host/SceneDrawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace app {

namespace {

// Count, or a value outside the enum, comes out as a cube, so the result is always a mesh that
// exists.
MeshId meshOf(eng::Mesh m) {
  switch (m) {
    case eng::Mesh::Cube:
      return MeshId::Cube;
    case eng::Mesh::Sphere:
      return MeshId::Sphere;
    case eng::Mesh::Cylinder:
      return MeshId::Cylinder;
    case eng::Mesh::Cone:
      return MeshId::Cone;
    case eng::Mesh::Capsule:
      return MeshId::Capsule;
    case eng::Mesh::Plane:
      return MeshId::Plane;
    case eng::Mesh::Wedge:
      return MeshId::Wedge;
    case eng::Mesh::Ring:
      return MeshId::Ring;
    case eng::Mesh::Arrow:
      return MeshId::ArrowPlane;
    case eng::Mesh::Count:
      break;
  }
  return MeshId::Cube;
}

void collect(eng::GameObject& go, RenderFrame& frame) {
  // An inactive object ends the walk here, its children included, whereas a disabled component
  // below is skipped alone.
  if (!go.activeInHierarchy()) return;
  for (auto& c : go.components()) {
    if (auto* mr = dynamic_cast<eng::MeshRenderer*>(c.get())) {
      if (!mr->isActiveAndEnabled()) continue;
      RenderItem item;
      item.mesh = meshOf(mr->mesh);
      item.material = mr->material == eng::Material::Unlit            ? MaterialId::Unlit
                      : mr->material == eng::Material::ScrollingArrow ? MaterialId::Arrow
                      : mr->material == eng::Material::Water          ? MaterialId::Water
                                                                      : MaterialId::Lit;
      // Read right to left: size, then offset, then the object's world matrix. The offset is
      // therefore not stretched by size: with size 2 and offset (0,1,0), the point (0,0.5,0) goes
      // to (0,1,0), then (0,2,0), before the world matrix applies.
      item.model = go.transform().worldMatrix() * glm::translate(glm::mat4(1.0f), mr->offset) *
                   glm::scale(glm::mat4(1.0f), mr->size);
      item.color = mr->color;
      item.textureOffset = mr->textureOffset("_MainTex");
      // Scrolling arrows cast no shadow, whatever their own flag says.
      item.castShadows = mr->castShadows && mr->material != eng::Material::ScrollingArrow;
      frame.items.push_back(item);
    } else if (auto* ps = dynamic_cast<eng::ParticleSystem*>(c.get())) {
      if (!ps->isActiveAndEnabled()) continue;
      for (auto& p : ps->particles()) {
        RenderItem item;
        item.mesh = MeshId::Cube;
        item.material = MaterialId::Unlit;
        // The emitter's matrix is left out, so p.position is taken as a world position, and moving
        // or scaling the object does not shift particles already listed.
        item.model = glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(0.15f));
        item.color = p.color;
        item.castShadows = false;
        frame.items.push_back(item);
      }
    }
  }
  for (auto& child : go.children()) collect(*child, frame);
}

}  // namespace

RenderFrame collectFrame(eng::Runtime& rt) {
  RenderFrame frame;
  rt.scenes().forEachLoaded([&](eng::Scene& s) {
    for (auto& r : s.roots()) collect(*r, frame);
  });
  // Without a main camera attached to an object, frame.camera keeps RenderFrame's defaults; the
  // light below does the same without a sun.
  if (auto* cam = eng::Camera::main(); cam && cam->hasGameObject()) {
    frame.camera.position = cam->transform().position();
    frame.camera.rotation = cam->transform().rotation();
    frame.camera.fovYDegrees = cam->fieldOfView;
    frame.camera.nearClip = cam->nearClipPlane;
    frame.camera.farClip = cam->farClipPlane;
  }
  if (auto* sun = eng::Light::sun(); sun && sun->hasGameObject()) {
    frame.light.direction = sun->transform().forward();
    // Intensity is folded into the colour here, so the frame carries no separate brightness.
    frame.light.color = sun->color * sun->intensity;
    frame.light.shadows = sun->shadows == eng::LightShadows::None   ? ShadowMode::None
                          : sun->shadows == eng::LightShadows::Hard ? ShadowMode::Hard
                                                                    : ShadowMode::Soft;
  }
  // Fog matches the sky's horizon, so distant things fade into the colour behind them.
  frame.fog.color = frame.sky.horizon;
  return frame;
}

}  // namespace app
