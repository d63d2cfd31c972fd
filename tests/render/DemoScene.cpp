/*
 * Builds fixed 3D scenes as lists of render items and draws them, with an ImGui overlay when
 * asked, into an image in memory. Scene helpers append to one shared item vector through a small
 * builder that places parts relative to a parent transform. The shadow probe is worked out from
 * the same light and tree constants the scene uses, so scene and probe must change together. The
 * rig opens its hidden window before the renderer and UI, which need its GL context; a render call
 * then draws the scene, lays the UI over it and reads the pixels back.
 */
#include "tests/render/DemoScene.h"

#include <imgui.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace demo {
namespace {

using app::MaterialId;
using app::MeshId;
using app::RenderItem;

// A vertex is scaled first, then turned, then moved, so scale acts along the mesh's own axes
// before any rotation. The angles are in degrees and turn about x, then y, then z.
glm::mat4 trs(glm::vec3 pos, glm::vec3 scale, glm::vec3 eulerDeg = {0, 0, 0}) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), pos);
  m = m * glm::mat4_cast(glm::quat(glm::radians(eulerDeg)));
  return glm::scale(m, scale);
}

glm::vec4 rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// Keeps a reference to the vector it fills, so that vector must outlive it. The truck and the rest
// of the farm use separate builders on the same vector, and items stay in call order.
struct Builder {
  std::vector<RenderItem>& items;
  glm::mat4 parent{1.0f};

  // The parent goes on the left, so position and angles are in the parent's space; with the
  // default identity they are world values.
  void add(MeshId mesh, glm::vec3 pos, glm::vec3 scale, glm::vec4 color,
           glm::vec3 euler = {0, 0, 0}, MaterialId mat = MaterialId::Lit, bool shadows = true) {
    RenderItem it;
    it.mesh = mesh;
    it.material = mat;
    it.model = parent * trs(pos, scale, euler);
    it.color = color;
    it.castShadows = shadows;
    items.push_back(it);
  }
};

// Where the truck stands and how it is turned.
const glm::vec3 kTruckPos{0.0f, 0.0f, 0.0f};
// Degrees about y. A negative yaw swings the nose, which lies along +z, towards -x.
constexpr float kTruckYaw = -14.0f;
// Sun from the camera's right: lit faces towards the viewer, shadows falling across the road.
const glm::vec3 kLightDir = glm::normalize(glm::vec3(-0.62f, -0.76f, -0.12f));
// The first tree, whose crown's shadow lies on open ground in view.
const glm::vec3 kShadowTree{7.0f, 0.0f, 9.0f};

// Parts are in the truck's own space: +z runs towards the bonnet and y = 0 is the road. The parent
// matrix carries position and yaw, so moving the truck needs no change to the parts.
void addTruck(std::vector<RenderItem>& items) {
  Builder b{items, trs(kTruckPos, {1, 1, 1}, {0, kTruckYaw, 0})};
  const glm::vec4 red = rgb(0.9f, 0.16f, 0.12f), darkRed = rgb(0.68f, 0.1f, 0.08f);
  const glm::vec4 tyre = rgb(0.13f, 0.13f, 0.15f), steel = rgb(0.72f, 0.74f, 0.78f);
  const glm::vec4 glass = rgb(0.55f, 0.8f, 0.95f);
  b.add(MeshId::Cube, {0, 0.72f, 0}, {2.0f, 0.36f, 5.6f}, rgb(0.25f, 0.25f, 0.28f));  // chassis
  b.add(MeshId::Cube, {0, 1.75f, 1.35f}, {2.2f, 1.5f, 1.7f}, red);                    // cab
  b.add(MeshId::Cube, {0, 2.56f, 1.35f}, {2.26f, 0.14f, 1.78f}, rgb(1, 1, 1));        // roof trim
  b.add(MeshId::Cube, {0, 1.28f, 2.75f}, {2.1f, 0.75f, 1.15f}, red);                  // bonnet
  b.add(MeshId::Cube, {0, 1.0f, 3.36f}, {2.3f, 0.28f, 0.18f}, steel);                 // bumper
  b.add(MeshId::Cube, {0, 2.0f, 2.21f}, {1.9f, 0.72f, 0.06f}, glass, {-8, 0, 0});     // windscreen
  for (float s : {-1.0f, 1.0f}) {
    // The cab wall is at x = 1.1 and the pane reaches 1.11 + 0.02 = 1.13. Level with the wall, the
    // two surfaces would flicker against each other.
    b.add(MeshId::Cube, {s * 1.11f, 2.0f, 1.3f}, {0.04f, 0.62f, 1.1f}, glass);  // side window
    // The bonnet ends at z = 2.75 + 0.575 = 3.325 and the lamp at 3.37, so its front stays
    // visible.
    b.add(MeshId::Cube, {s * 0.72f, 1.32f, 3.34f}, {0.42f, 0.24f, 0.06f}, rgb(1, 0.97f, 0.75f),
          {0, 0, 0}, MaterialId::Unlit, false);                                   // headlight
    b.add(MeshId::Cube, {s * 1.16f, 1.1f, -1.3f}, {0.1f, 0.55f, 3.2f}, darkRed);  // bed side
  }
  b.add(MeshId::Cube, {0, 0.98f, -1.3f}, {2.3f, 0.2f, 3.3f}, darkRed);  // bed floor
  // The milk tank on the bed.
  b.add(MeshId::Cylinder, {0, 1.95f, -1.3f}, {1.6f, 1.45f, 1.6f}, rgb(0.93f, 0.94f, 0.96f),
        {90, 0, 0});
  // Flattened spheres round off the tank, whose ends lie at -1.3 - 1.45 = -2.75 and -1.3 + 1.45 =
  // 0.15. The factor 0.98 pulls each centre slightly inside; the front one reaches 0.121 + 0.25 =
  // 0.371, short of the cab's back at 0.5.
  for (float z : {-2.75f, 0.15f})
    b.add(MeshId::Sphere, {0, 1.95f, -1.3f + (z + 1.3f) * 0.98f}, {1.45f, 1.45f, 0.5f},
          rgb(0.86f, 0.88f, 0.92f));
  b.add(MeshId::Cylinder, {0, 2.82f, -1.3f}, {0.6f, 0.08f, 0.6f}, steel);                // hatch
  b.add(MeshId::Cube, {0, 1.95f, -1.3f}, {1.74f, 0.22f, 0.3f}, rgb(0.2f, 0.45f, 0.9f));  // band
  for (float s : {-1.0f, 1.0f}) {
    for (float z : {2.2f, -0.9f, -2.2f}) {
      // A roll of 90 degrees turns the cylinder's axis across the truck. The centre height 0.56 is
      // half the diameter 1.12, so the tyre just touches the road; change both together.
      b.add(MeshId::Cylinder, {s * 1.12f, 0.56f, z}, {1.12f, 0.22f, 1.12f}, tyre, {0, 0, 90});
      b.add(MeshId::Cylinder, {s * 1.25f, 0.56f, z}, {0.55f, 0.04f, 0.55f}, rgb(0.95f, 0.8f, 0.2f),
            {0, 0, 90});
    }
  }
}

// The point p is the foot of the tree. The cylinder mesh is 2 units high, so its y scale is a half
// height: the trunk runs from 0 to 1.8 * size, ending inside the crown, which starts at 1.5 * size
// for cones and 1.4 * size for the sphere.
void addTree(Builder& b, glm::vec3 p, float size, int kind) {
  const glm::vec4 trunk = rgb(0.5f, 0.32f, 0.18f);
  b.add(MeshId::Cylinder, p + glm::vec3(0, 0.9f * size, 0),
        {0.45f * size, 0.9f * size, 0.45f * size}, trunk);
  // Even kinds get two overlapping cones and odd kinds a single sphere; the second test varies the
  // green. Kind 0 must stay a cone tree, since the shadow probe aims at the middle of its lower
  // cone.
  if (kind % 2 == 0) {
    glm::vec4 g = kind % 4 == 0 ? rgb(0.2f, 0.55f, 0.22f) : rgb(0.16f, 0.48f, 0.28f);
    b.add(MeshId::Cone, p + glm::vec3(0, 2.6f * size, 0), {2.6f * size, 2.2f * size, 2.6f * size},
          g);
    b.add(MeshId::Cone, p + glm::vec3(0, 3.7f * size, 0), {1.9f * size, 1.8f * size, 1.9f * size},
          g);
  } else {
    glm::vec4 g = kind % 3 == 0 ? rgb(0.42f, 0.72f, 0.2f) : rgb(0.3f, 0.66f, 0.22f);
    b.add(MeshId::Sphere, p + glm::vec3(0, 2.7f * size, 0), {2.8f * size, 2.6f * size, 2.8f * size},
          g);
  }
}

void addBarn(Builder& b, glm::vec3 p) {
  const glm::vec4 red = rgb(0.78f, 0.18f, 0.14f), white = rgb(0.97f, 0.96f, 0.92f);
  b.add(MeshId::Cube, p + glm::vec3(0, 2.5f, 0), {7, 5, 9}, red);
  // The roof is a square beam turned 45 degrees, with its lower half hidden in the walls. Half its
  // diagonal is 5.3 * 0.707 = 3.75, which puts the ridge at 8.75 and lets the eaves overhang the
  // walls at 3.5 by 0.25.
  b.add(MeshId::Cube, p + glm::vec3(0, 5.0f, 0), {5.3f, 5.3f, 9.4f}, rgb(0.56f, 0.4f, 0.32f),
        {0, 0, 45});
  // The door is built in layers on the +x wall, their outer faces at 3.57, 3.61 and 3.63, so that
  // none shares a plane with the one beneath.
  b.add(MeshId::Cube, p + glm::vec3(3.52f, 1.8f, 0), {0.1f, 3.4f, 3.2f}, white);
  b.add(MeshId::Cube, p + glm::vec3(3.56f, 1.8f, 0), {0.1f, 3.0f, 2.8f}, rgb(0.62f, 0.12f, 0.1f));
  b.add(MeshId::Cube, p + glm::vec3(3.6f, 1.8f, 0), {0.06f, 0.25f, 3.9f}, white, {45, 0, 0});
  b.add(MeshId::Cube, p + glm::vec3(3.6f, 1.8f, 0), {0.06f, 0.25f, 3.9f}, white, {-45, 0, 0});
}

}  // namespace

// The factor 0.85 is the size buildDemoFrame gives the first tree, and 2.6 is the height of the
// lower cone in addTree. The step along the light brings y to 0, which needs a light pointing
// downwards: from (7, 2.21, 9) it lands near (5.2, 0, 8.65).
glm::vec3 demoShadowProbe() {
  // The middle of the tree's lower crown, dropped along the light onto the ground.
  glm::vec3 crown = kShadowTree + glm::vec3(0, 2.6f * 0.85f, 0);
  return crown + kLightDir * (crown.y / -kLightDir.y);
}

// Shadows fall towards -x and slightly towards -z, so a tall object added on the +x side of this
// point could shade it.
glm::vec3 demoGroundProbe() { return {7.0f, 0.0f, 2.0f}; }

app::RenderFrame buildDemoFrame(const DemoOptions& options) {
  app::RenderFrame f;
  glm::vec3 eye{8.5f, 4.6f, -9.5f}, target{-0.5f, 1.3f, 3.0f};
  f.camera.position = eye;
  // Left-handed look-at: the camera's forward is +z, matching the scene, which stretches away
  // along +z. The right-handed variant would face it the other way.
  f.camera.rotation = glm::quatLookAtLH(glm::normalize(target - eye), glm::vec3(0, 1, 0));
  f.camera.fovYDegrees = 52.0f;
  f.camera.nearClip = 0.3f;
  // The farthest hills are centred at z = 280 and reach about 45 further. A shorter far plane
  // would cut them off.
  f.camera.farClip = 450.0f;
  f.light.direction = kLightDir;
  f.light.color = {0.86f, 0.8f, 0.68f};
  f.light.ambient = {0.42f, 0.47f, 0.56f};
  f.light.shadows = options.shadows;
  f.light.shadowStrength = 0.7f;
  f.sky.horizon = {0.82f, 0.93f, 1.0f};
  f.sky.zenith = {0.28f, 0.58f, 0.95f};
  f.fog.color = {0.8f, 0.91f, 0.99f};
  f.fog.thickness = 1.5f;

  auto& items = f.items;
  Builder b{items};
  b.add(MeshId::Plane, {0, 0, 0}, {60, 1, 60}, rgb(0.5f, 0.75f, 0.32f));  // 600 m of meadow
  // The top of the road is 3 cm above the grass. The flat layers here differ in height because
  // surfaces at equal depth would flicker.
  b.add(MeshId::Cube, {0, 0.015f, 60}, {5.5f, 0.03f, 260}, rgb(0.88f, 0.74f, 0.5f));  // road
  for (float z = -40; z < 140; z += 7.0f) {
    b.add(MeshId::Cube, {-3.3f, 0.02f, z}, {0.18f, 0.03f, 3.0f}, rgb(0.96f, 0.94f, 0.86f));
  }
  // A fence along the left of the road.
  for (float z = -16; z <= 60; z += 3.0f)
    b.add(MeshId::Cube, {-5.2f, 0.55f, z}, {0.18f, 1.1f, 0.18f}, rgb(0.93f, 0.9f, 0.84f));
  // The rails are centred at 22 and 76 long, so they span z = -16 to 60, the range of the post
  // loop. Change the two together.
  for (float y : {0.45f, 0.9f})
    b.add(MeshId::Cube, {-5.2f, y, 22}, {0.08f, 0.12f, 76}, rgb(0.93f, 0.9f, 0.84f));

  addTruck(items);

  // The route arrow on the road ahead and the next checkpoint.
  RenderItem arrow;
  // Filled in by hand because the builder has no way to set the texture scale and offset.
  arrow.mesh = MeshId::ArrowPlane;
  arrow.material = MaterialId::Arrow;
  // A height of 0.05 keeps the arrow 2 cm above the road's top at 0.03.
  arrow.model = trs({-0.4f, 0.05f, 12.0f}, {3.6f, 1.0f, 9.0f});
  arrow.color = rgb(1.0f, 0.72f, 0.05f, 1.0f);
  arrow.textureScale = {3.0f, 1.0f};
  arrow.textureOffset = {options.arrowScroll, 0.0f};
  arrow.castShadows = false;
  items.push_back(arrow);
  // The ring mesh lies flat, so a pitch of 90 degrees stands it across the road. Its radius is 3.5
  // and its centre 3.1 high, which sinks the lowest 0.4 into the ground.
  b.add(MeshId::Ring, {-0.6f, 3.1f, 21.0f}, {7.0f, 7.0f, 7.0f}, rgb(0.3f, 0.9f, 0.4f), {90, 0, 0});

  addBarn(b, {-14.0f, 0, 21.0f});
  const glm::vec3 trees[] = {kShadowTree,  {10, 0, 15},  {-9, 0, 6},   {13, 0, 4},
                             {-10, 0, -3}, {16, 0, 24},  {-22, 0, 34}, {6, 0, 32},
                             {-7, 0, 40},  {21, 0, 12},  {-28, 0, 14}, {12, 0, 44},
                             {29, 0, 40},  {-16, 0, 52}, {3, 0, 62},   {-30, 0, 60}};
  int kind = 0;
  // The comma operator raises kind after the tree is added, so the first tree has kind 0 and size
  // 0.85, as the shadow probe expects. Sizes then cycle through 0.95, 1.05 and 1.15.
  for (glm::vec3 t : trees) addTree(b, t, 0.85f + 0.1f * (kind % 4), kind), ++kind;

  // Hay bales and crates by the barn.
  const glm::vec4 hay = rgb(0.98f, 0.8f, 0.32f);
  // Rolled onto its side, the bale has radius 0.65 and rests on the ground at that centre height.
  b.add(MeshId::Cylinder, {-8.5f, 0.65f, 12.0f}, {1.3f, 0.75f, 1.3f}, hay, {0, 0, 90});
  b.add(MeshId::Cylinder, {-8.2f, 0.65f, 14.0f}, {1.3f, 0.75f, 1.3f}, hay, {0, 20, 90});
  b.add(MeshId::Cylinder, {-8.4f, 1.75f, 13.0f}, {1.3f, 0.75f, 1.3f}, hay, {0, 8, 90});
  b.add(MeshId::Cube, {5.5f, 0.5f, 4.0f}, {1, 1, 1}, rgb(0.78f, 0.55f, 0.3f), {0, 15, 0});
  b.add(MeshId::Cube, {6.2f, 0.4f, 5.3f}, {0.8f, 0.8f, 0.8f}, rgb(0.72f, 0.5f, 0.28f), {0, -10, 0});
  b.add(MeshId::Wedge, {9.0f, 0.5f, 19.0f}, {2.6f, 1.0f, 3.2f}, rgb(0.74f, 0.52f, 0.3f),
        {0, -20, 0});  // a loading ramp

  // A pond, hills and clouds far away.
  b.add(MeshId::Cylinder, {-15, 0.0f, 7}, {13, 0.03f, 8}, rgb(0.85f, 0.78f, 0.55f), {0, 0, 0},
        MaterialId::Lit, false);  // sandy shore
  // The water's top is at 0.08 and the shore's at 0.03. The smaller disc leaves a rim of sand 1 m
  // wide along x and 0.75 m along z.
  b.add(MeshId::Cylinder, {-15, 0.05f, 7}, {11, 0.03f, 6.5f}, rgb(0.22f, 0.58f, 0.9f, 0.88f),
        {0, 0, 0}, MaterialId::Water, false);
  const glm::vec4 hills[] = {rgb(0.38f, 0.68f, 0.28f), rgb(0.32f, 0.62f, 0.3f)};
  // Centres sit 8 below ground, so just the upper caps show: heights of 45 and 70 give tops at
  // 14.5 and 27.
  for (int i = 0; i < 7; ++i) {
    float x = -220.0f + i * 75.0f, z = 200.0f + (i % 3) * 40.0f;
    b.add(MeshId::Sphere, {x, -8, z}, {110, 45 + (i % 2) * 25.0f, 90}, hills[i % 2],
          {0, i * 20.0f, 0}, MaterialId::Lit, false);
  }
  // Each cloud is two overlapping flattened spheres, the smaller one shifted to break up the
  // outline.
  for (int i = 0; i < 6; ++i) {
    float x = -150.0f + i * 60.0f, y = 55.0f + (i % 3) * 12.0f, z = 170.0f + (i % 2) * 60.0f;
    b.add(MeshId::Sphere, {x, y, z}, {30, 8, 14}, rgb(1, 1, 1), {0, i * 30.0f, 0},
          MaterialId::Unlit, false);
    b.add(MeshId::Sphere, {x + 10, y + 3, z - 2}, {18, 7, 11}, rgb(1, 1, 1), {0, i * 30.0f, 0},
          MaterialId::Unlit, false);
  }
  return f;
}

app::RenderFrame buildBusyFarm(int count) {
  app::RenderFrame f;
  f.camera.position = {0, 30, -40};
  f.camera.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -30, 80)), {0, 1, 0});
  f.camera.farClip = 450.0f;
  f.light.shadows = app::ShadowMode::Soft;
  const MeshId meshes[] = {MeshId::Cube, MeshId::Sphere, MeshId::Cylinder, MeshId::Cone,
                           MeshId::Wedge};
  const MaterialId materials[] = {MaterialId::Lit, MaterialId::Unlit};
  // The smallest square grid that holds all items: 10 items give a side of 4. A count of 0 gives
  // side 0, but the loop that divides by it then never runs.
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    RenderItem it;
    it.mesh = meshes[i % 5];
    // The material changes after each run of five meshes, so ten items in a row cover all ten
    // pairs.
    it.material = materials[(i / 5) % 2];
    float x = (i % side - side / 2) * 1.6f, z = (i / side) * 1.6f;
    it.model = trs({x, 0.5f, z}, {1, 1, 1}, {0, i * 7.0f, 0});
    // Red runs from 0.3 to 0.8 in eleven steps: item 1 gives 37 % 11 = 4, hence 0.5. As 37 and 11
    // share no factor, eleven neighbours in a row all differ.
    it.color = rgb(0.3f + 0.5f * ((i * 37) % 11) / 10.0f, 0.6f, 0.35f);
    f.items.push_back(it);
  }
  return f;
}

namespace {

// A chunky mobile-game button: rounded face, darker lip below, bold label with a soft shadow.
bool gameButton(const char* id, const char* label, ImVec2 centre, ImVec2 size, ImU32 face,
                ImU32 lip, ImFont* font) {
  ImVec2 min(centre.x - size.x / 2, centre.y - size.y / 2);
  // ImGui places the next item at the cursor, so this has to come before the button.
  ImGui::SetCursorScreenPos(min);
  bool clicked = ImGui::InvisibleButton(id, size);
  // Refers to the item submitted last, so no other widget may come between the button and this
  // call.
  bool held = ImGui::IsItemActive();
  // Proportions follow the height: at 150 pixels the lip shows 15, and holding the button moves
  // the face down 9, leaving 6 of it.
  float r = size.y * 0.32f, drop = size.y * 0.1f, push = held ? drop * 0.6f : 0.0f;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImVec2 max(min.x + size.x, min.y + size.y);
  // The draw list paints in call order, so the layers go from back to front: shadow, lip, face,
  // gloss, label.
  dl->AddRectFilled(ImVec2(min.x, min.y + drop * 1.6f), ImVec2(max.x, max.y + drop * 1.6f),
                    IM_COL32(0, 0, 0, 50), r);
  dl->AddRectFilled(ImVec2(min.x, min.y + drop), ImVec2(max.x, max.y + drop), lip, r);
  dl->AddRectFilled(ImVec2(min.x, min.y + push), ImVec2(max.x, max.y + push), face, r);
  dl->AddRectFilled(ImVec2(min.x + r * 0.6f, min.y + push + size.y * 0.1f),
                    ImVec2(max.x - r * 0.6f, min.y + push + size.y * 0.36f),
                    IM_COL32(255, 255, 255, 60), r * 0.6f);
  // Without a font the label is skipped but the button still works; the pause button relies on
  // this and gets its icon from the caller.
  if (font) {
    ImVec2 ts = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, label);
    ImVec2 at(centre.x - ts.x / 2, centre.y - ts.y / 2 + push);
    float o = std::max(1.0f, font->FontSize * 0.06f);
    dl->AddText(font, font->FontSize, ImVec2(at.x, at.y + o), IM_COL32(0, 0, 0, 70), label);
    dl->AddText(font, font->FontSize, at, IM_COL32_WHITE, label);
  }
  return clicked;
}

}  // namespace

bool drawDemoUi(app::UiContext& ui) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float s = ui.scale();
  // The window covers the whole display, so screen coordinates can be used directly and nothing
  // drawn on the display is clipped.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(display);
  ImGui::Begin("hud", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImDrawList* dl = ImGui::GetWindowDrawList();

  // Coins, top left.
  ImFont* bold = ui.scaledFont(48, app::FontStyle::Bold);
  // Sizes and margins are multiplied by s, so the layout keeps its proportions at other UI scales.
  ImVec2 pill(36 * s, 30 * s), pillSize(300 * s, 92 * s);
  dl->AddRectFilled(ImVec2(pill.x, pill.y + 6 * s),
                    ImVec2(pill.x + pillSize.x, pill.y + pillSize.y + 6 * s), IM_COL32(0, 0, 0, 45),
                    pillSize.y / 2);
  dl->AddRectFilled(pill, ImVec2(pill.x + pillSize.x, pill.y + pillSize.y),
                    IM_COL32(30, 60, 110, 200), pillSize.y / 2);
  ImVec2 coin(pill.x + pillSize.y / 2, pill.y + pillSize.y / 2);
  dl->AddCircleFilled(coin, pillSize.y * 0.4f, IM_COL32(214, 150, 20, 255), 24);
  dl->AddCircleFilled(coin, pillSize.y * 0.32f, IM_COL32(255, 205, 40, 255), 24);
  if (bold) {
    dl->AddText(bold, bold->FontSize,
                ImVec2(coin.x - bold->FontSize * 0.2f, coin.y - bold->FontSize / 2),
                IM_COL32(200, 130, 10, 255), "$");
    dl->AddText(bold, bold->FontSize,
                ImVec2(pill.x + pillSize.y + 12 * s, pill.y + (pillSize.y - bold->FontSize) / 2),
                IM_COL32_WHITE, "1,250");
  }

  // Level banner, top centre.
  ImFont* title = ui.scaledFont(64, app::FontStyle::Bold);
  ImFont* small = ui.scaledFont(32, app::FontStyle::Regular);
  if (title && small) {
    const char* text = "MILK DELIVERY";
    ImVec2 ts = title->CalcTextSizeA(title->FontSize, FLT_MAX, 0, text);
    ImVec2 at(display.x / 2 - ts.x / 2, 36 * s);
    // The panel is sized from the measured title; the extra 52 * s below it makes room for the
    // subtitle, drawn after it.
    dl->AddRectFilled(ImVec2(at.x - 40 * s, at.y - 10 * s),
                      ImVec2(at.x + ts.x + 40 * s, at.y + ts.y + 52 * s),
                      IM_COL32(255, 255, 255, 215), 26 * s);
    dl->AddText(title, title->FontSize, at, IM_COL32(40, 90, 170, 255), text);
    const char* sub = "Level 3  -  17:58";
    ImVec2 ss = small->CalcTextSizeA(small->FontSize, FLT_MAX, 0, sub);
    dl->AddText(small, small->FontSize, ImVec2(display.x / 2 - ss.x / 2, at.y + ts.y + 4 * s),
                IM_COL32(70, 80, 95, 255), sub);
  }

  // Pause, top right.
  float p = 92 * s;
  ImVec2 pc(display.x - 36 * s - p / 2, 30 * s + p / 2);
  // Drawn before the two bars so that they land on top of its face.
  gameButton("pause", "", pc, ImVec2(p, p), IM_COL32(255, 176, 30, 255),
             IM_COL32(205, 120, 10, 255), nullptr);
  for (float dx : {-0.14f, 0.14f})
    dl->AddRectFilled(ImVec2(pc.x + dx * p - 0.06f * p, pc.y - 0.22f * p),
                      ImVec2(pc.x + dx * p + 0.06f * p, pc.y + 0.22f * p), IM_COL32_WHITE, 3 * s);

  // Play, bottom centre.
  bool play = gameButton("play", "PLAY", ImVec2(display.x / 2, display.y - 150 * s),
                         ImVec2(440 * s, 150 * s), IM_COL32(92, 196, 60, 255),
                         IM_COL32(52, 140, 36, 255), ui.scaledFont(96, app::FontStyle::Bold));
  // Begin needs a matching End, so the click is kept in a variable and returned afterwards.
  ImGui::End();
  return play;
}

// Any failed step returns null and destroys what was made so far. Members are destroyed in reverse
// order of declaration, so the window, declared first, outlasts the objects that use its context;
// keep that order in the class.
std::unique_ptr<DemoRig> DemoRig::open() {
  app::WindowConfig cfg;
  cfg.title = "render demo";
  cfg.width = 320;
  cfg.height = 180;
  cfg.hidden = true;
  cfg.vsync = false;
  cfg.msaaSamples = 0;  // the offscreen target has its own
  auto rig = std::make_unique<DemoRig>();
  rig->window_ = app::Window::open(cfg);
  if (!rig->window_) return nullptr;
  rig->renderer_ = app::Renderer::create();
  rig->ui_ = app::UiContext::create();
  if (!rig->renderer_ || !rig->ui_) return nullptr;
  return rig;
}

app::ImageRgba DemoRig::render(const app::RenderFrame& frame, glm::ivec2 size, const UiDraw& ui,
                               app::RenderStats* stats) {
  // GL calls act on the current context, so this comes first, in case another window was made
  // current since the last call.
  window_->makeCurrent();
  // The target is reused while the size stays the same. If creation fails the result is an empty
  // image, stats stay untouched and the next call tries again.
  if (!target_ || target_->size() != size) target_ = app::RenderTarget::create(size, 4);
  if (!target_) return {};
  target_->bind();
  app::RenderStats total = renderer_->render(frame, size);
  if (ui) {
    // No input and a fixed time step keep the UI the same from run to run, whatever the real
    // speed.
    ui_->beginFrame(app::PlatformEvents{}, size, 1.0f / 60.0f);
    ui(*ui_);
    total += ui_->endFrame();
  }
  if (stats) *stats = total;
  // Read back after the UI pass and before the default target is bound again, so the image holds
  // both passes.
  app::ImageRgba image = target_->readPixels();
  app::RenderTarget::bindDefault();
  return image;
}

}  // namespace demo
