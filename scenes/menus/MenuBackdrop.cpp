/*
 * Fills a scene with a camera, a sun and a Farm object whose groups are put together from scaled
 * primitive meshes. buildMenuBackdrop is the way in: it aims the camera from the caller's
 * BackdropView, then hands Farm to the helpers. Each helper adds one child group and places its
 * parts relative to that group, so moving or turning the group carries its parts along.
 */
#include "scenes/menus/MenuBackdrop.h"

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "scenes/gp/Shapes.h"

namespace scenes {

namespace {

using eng::Mesh;
using gp::part;

void barn(eng::GameObject& root) {
  auto b = root.CreateChild("Barn");
  b->transform().setLocalPosition({-11.0f, 0.0f, -14.0f});
  b->transform().setLocalEuler({0.0f, 25.0f, 0.0f});
  const glm::vec4 red{0.80f, 0.18f, 0.15f, 1.0f};
  const glm::vec4 white{0.97f, 0.97f, 0.95f, 1.0f};
  // The walls are 5 high and centred at 2.5, which stands them on y = 0. Keep that relation when
  // resizing them.
  part(*b, "Walls", Mesh::Cube, red, {0, 2.5f, 0}, {8.0f, 5.0f, 6.0f});
  part(*b, "RoofL", Mesh::Cube, {0.35f, 0.22f, 0.18f, 1.0f}, {-2.1f, 5.9f, 0}, {4.8f, 0.3f, 6.6f},
       {0, 0, 35});
  part(*b, "RoofR", Mesh::Cube, {0.35f, 0.22f, 0.18f, 1.0f}, {2.1f, 5.9f, 0}, {4.8f, 0.3f, 6.6f},
       {0, 0, -35});
  // The front wall face is at z = 3. The door sits at 3.01 and the crosses at 3.04, each layer a
  // little further out, so they do not flicker against the surface behind.
  part(*b, "Door", Mesh::Cube, white, {0, 1.6f, 3.01f}, {3.0f, 3.2f, 0.05f});
  part(*b, "DoorCrossA", Mesh::Cube, red, {0, 1.6f, 3.04f}, {0.25f, 4.2f, 0.03f}, {0, 0, 43});
  part(*b, "DoorCrossB", Mesh::Cube, red, {0, 1.6f, 3.04f}, {0.25f, 4.2f, 0.03f}, {0, 0, -43});
}

void silo(eng::GameObject& root) {
  auto s = root.CreateChild("Silo");
  s->transform().setLocalPosition({-4.5f, 0.0f, -17.0f});
  part(*s, "Tower", Mesh::Cylinder, {0.78f, 0.80f, 0.82f, 1.0f}, {0, 4.0f, 0}, {3.0f, 4.0f, 3.0f});
  part(*s, "Dome", Mesh::Sphere, {0.35f, 0.55f, 0.85f, 1.0f}, {0, 8.0f, 0}, {3.0f, 2.0f, 3.0f});
}

// Offsets and sizes are all multiplied by scale, so the tree keeps its proportions and its foot
// stays at `at`.
void tree(eng::GameObject& root, glm::vec3 at, float scale) {
  auto t = root.CreateChild("Tree");
  t->transform().setLocalPosition(at);
  part(*t, "Trunk", Mesh::Cylinder, {0.50f, 0.33f, 0.20f, 1.0f}, {0, 1.0f * scale, 0},
       {0.5f * scale, 1.0f * scale, 0.5f * scale});
  part(*t, "Crown", Mesh::Cone, {0.22f, 0.62f, 0.25f, 1.0f}, {0, 2.2f * scale, 0},
       {2.6f * scale, 3.2f * scale, 2.6f * scale});
}

void fence(eng::GameObject& root) {
  auto f = root.CreateChild("Fence");
  f->transform().setLocalPosition({0.0f, 0.0f, -8.0f});
  const glm::vec4 wood{0.93f, 0.90f, 0.82f, 1.0f};
  // Seventeen posts, 2 apart, from x = -16 to 16. The rails are 33 long, so they end half a unit
  // past the centres of the outer posts; change both together.
  for (int i = -8; i <= 8; ++i)
    part(*f, "Post", Mesh::Cube, wood, {2.0f * static_cast<float>(i), 0.6f, 0}, {0.2f, 1.2f, 0.2f});
  part(*f, "RailTop", Mesh::Cube, wood, {0, 1.0f, 0}, {33.0f, 0.14f, 0.08f});
  part(*f, "RailLow", Mesh::Cube, wood, {0, 0.5f, 0}, {33.0f, 0.14f, 0.08f});
}

}  // namespace

void buildMenuBackdrop(eng::Scene& s, const BackdropView& view) {
  auto cam = s.CreateObject("MenuCamera");
  cam->transform().setPosition(view.camera);
  // Camera and focus must differ, because normalising a zero vector gives no usable direction. The
  // default view gives (0, -2.8, -12), slightly down and towards -Z.
  cam->transform().setRotation(eng::lookRotation(glm::normalize(view.focus - view.camera)));
  auto camera = cam->AddComponent<eng::Camera>();
  camera->fieldOfView = view.fieldOfView;
  camera->farClipPlane = 300.0f;

  auto sun = s.CreateObject("Sun");
  sun->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<eng::Light>()->shadows = eng::LightShadows::Soft;

  auto farm = s.CreateObject("Farm");
  part(*farm, "Meadow", Mesh::Plane, {0.45f, 0.78f, 0.32f, 1.0f}, {0, 0, 0}, {12.0f, 1.0f, 12.0f});
  // Its top is at y = 0.02, just above the meadow at 0, so the two do not fight for the same
  // depth.
  part(*farm, "Path", Mesh::Cube, {0.80f, 0.68f, 0.48f, 1.0f}, {0, 0.01f, 6.0f},
       {5.0f, 0.02f, 30.0f});
  barn(*farm);
  silo(*farm);
  fence(*farm);
  tree(*farm, {9.0f, 0, -12.0f}, 1.4f);
  tree(*farm, {13.0f, 0, -9.0f}, 1.0f);
  tree(*farm, {-16.0f, 0, -6.0f}, 1.2f);
  tree(*farm, {16.0f, 0, -18.0f}, 1.6f);
}

}  // namespace scenes
