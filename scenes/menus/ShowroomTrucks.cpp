#include "scenes/menus/ShowroomTrucks.h"

#include "scenes/menus/LowPoly.h"

namespace scenes {

namespace {

using eng::Mesh;
using lowpoly::part;
using lowpoly::wheel;

constexpr glm::vec4 kGlass{0.55f, 0.80f, 0.95f, 1.0f};
constexpr glm::vec4 kChrome{0.85f, 0.86f, 0.88f, 1.0f};
constexpr glm::vec4 kBlack{0.15f, 0.15f, 0.16f, 1.0f};
constexpr glm::vec4 kLamp{1.0f, 0.95f, 0.65f, 1.0f};

// A cab with its windscreen, side windows, bumper and lamps; z is the cab's centre.
void cab(eng::GameObject& t, glm::vec4 paint, float z, float width, float height, float length,
         float floor) {
  const float y = floor + height * 0.5f;
  part(t, "Cab", Mesh::Cube, paint, {0, y, z}, {width, height, length});
  part(t, "Windscreen", Mesh::Cube, kGlass, {0, y + height * 0.18f, z + length * 0.5f + 0.01f},
       {width * 0.86f, height * 0.42f, 0.04f});
  for (float side : {-1.0f, 1.0f})
    part(t, side < 0 ? "WindowL" : "WindowR", Mesh::Cube, kGlass,
         {side * (width * 0.5f + 0.01f), y + height * 0.18f, z},
         {0.04f, height * 0.38f, length * 0.6f});
  part(t, "Bumper", Mesh::Cube, kChrome, {0, floor + 0.12f, z + length * 0.5f + 0.08f},
       {width * 1.02f, 0.22f, 0.16f});
  for (float side : {-1.0f, 1.0f})
    part(t, side < 0 ? "LampL" : "LampR", Mesh::Sphere, kLamp,
         {side * width * 0.36f, floor + 0.42f, z + length * 0.5f + 0.02f}, {0.24f, 0.24f, 0.1f});
}

void axle(eng::GameObject& t, const std::string& name, float z, float track, float d, float w) {
  wheel(t, name + "L", {-track * 0.5f, d * 0.5f, z}, d, w);
  wheel(t, name + "R", {track * 0.5f, d * 0.5f, z}, d, w);
}

// Truck 0: a small, cheerful pickup with an open bed.
void pickup(eng::GameObject& t) {
  const glm::vec4 paint{0.90f, 0.20f, 0.18f, 1.0f};
  part(t, "Chassis", Mesh::Cube, kBlack, {0, 0.55f, 0}, {1.7f, 0.25f, 4.2f});
  part(t, "Hood", Mesh::Cube, paint, {0, 0.95f, 1.55f}, {1.8f, 0.6f, 1.1f});
  cab(t, paint, 0.45f, 1.8f, 1.1f, 1.3f, 0.7f);
  part(t, "Bed", Mesh::Cube, paint, {0, 0.8f, -1.25f}, {1.8f, 0.2f, 1.7f});
  for (float side : {-1.0f, 1.0f})
    part(t, side < 0 ? "BedWallL" : "BedWallR", Mesh::Cube, paint, {side * 0.85f, 1.1f, -1.25f},
         {0.1f, 0.5f, 1.7f});
  part(t, "Tailgate", Mesh::Cube, paint, {0, 1.1f, -2.1f}, {1.8f, 0.5f, 0.1f});
  axle(t, "FrontWheel", 1.35f, 1.7f, 0.8f, 0.35f);
  axle(t, "RearWheel", -1.3f, 1.7f, 0.8f, 0.35f);
}

// Truck 1: a milk tanker, white with a blue stripe.
void tanker(eng::GameObject& t) {
  const glm::vec4 paint{0.96f, 0.97f, 1.0f, 1.0f};
  const glm::vec4 stripe{0.15f, 0.45f, 0.90f, 1.0f};
  part(t, "Chassis", Mesh::Cube, kBlack, {0, 0.65f, 0}, {1.9f, 0.3f, 5.6f});
  cab(t, stripe, 1.95f, 2.1f, 1.5f, 1.5f, 0.8f);
  part(t, "Tank", Mesh::Capsule, paint, {0, 1.75f, -0.75f}, {1.8f, 1.75f, 1.8f}, {90, 0, 0});
  part(t, "TankStripe", Mesh::Cylinder, stripe, {0, 1.75f, -0.75f}, {1.84f, 1.2f, 1.84f},
       {90, 0, 0});
  part(t, "Hatch", Mesh::Cylinder, kChrome, {0, 2.7f, -0.75f}, {0.5f, 0.08f, 0.5f});
  axle(t, "FrontWheel", 1.9f, 1.9f, 0.95f, 0.4f);
  axle(t, "RearWheel1", -1.2f, 1.9f, 0.95f, 0.45f);
  axle(t, "RearWheel2", -2.2f, 1.9f, 0.95f, 0.45f);
}

// Truck 2: a livestock hauler, green cab and a slatted wooden box.
void hauler(eng::GameObject& t) {
  const glm::vec4 paint{0.20f, 0.65f, 0.28f, 1.0f};
  const glm::vec4 wood{0.70f, 0.48f, 0.26f, 1.0f};
  part(t, "Chassis", Mesh::Cube, kBlack, {0, 0.7f, 0}, {2.0f, 0.3f, 6.0f});
  cab(t, paint, 2.2f, 2.2f, 1.6f, 1.5f, 0.85f);
  part(t, "BoxFloor", Mesh::Cube, wood, {0, 1.0f, -0.8f}, {2.3f, 0.2f, 4.0f});
  for (int i = 0; i < 4; ++i) {
    const float y = 1.35f + 0.42f * static_cast<float>(i);
    for (float side : {-1.0f, 1.0f})
      part(t, "Slat" + std::to_string(i) + (side < 0 ? "L" : "R"), Mesh::Cube, wood,
           {side * 1.1f, y, -0.8f}, {0.1f, 0.22f, 4.0f});
    part(t, "SlatBack" + std::to_string(i), Mesh::Cube, wood, {0, y, -2.8f}, {2.3f, 0.22f, 0.1f});
  }
  for (float z : {1.2f, -0.8f, -2.8f})
    for (float side : {-1.0f, 1.0f})
      part(t, "Post", Mesh::Cube, paint, {side * 1.12f, 1.75f, z}, {0.14f, 1.5f, 0.14f});
  axle(t, "FrontWheel", 2.1f, 2.0f, 1.0f, 0.45f);
  axle(t, "RearWheel1", -1.3f, 2.0f, 1.0f, 0.5f);
  axle(t, "RearWheel2", -2.4f, 2.0f, 1.0f, 0.5f);
}

// Truck 3: a golden heavy truck, tall cab with chrome stacks and a long flatbed.
void giant(eng::GameObject& t) {
  const glm::vec4 paint{0.98f, 0.76f, 0.10f, 1.0f};
  const glm::vec4 bed{0.45f, 0.30f, 0.18f, 1.0f};
  part(t, "Chassis", Mesh::Cube, kBlack, {0, 0.8f, 0}, {2.2f, 0.35f, 7.2f});
  part(t, "Hood", Mesh::Cube, paint, {0, 1.45f, 2.95f}, {2.3f, 1.0f, 1.3f});
  part(t, "Grille", Mesh::Cube, kChrome, {0, 1.4f, 3.62f}, {1.6f, 0.8f, 0.05f});
  cab(t, paint, 1.6f, 2.5f, 2.0f, 1.5f, 1.0f);
  part(t, "Roof", Mesh::Wedge, paint, {0, 3.2f, 1.45f}, {2.4f, 0.5f, 1.0f});
  for (float side : {-1.0f, 1.0f})
    part(t, side < 0 ? "StackL" : "StackR", Mesh::Cylinder, kChrome, {side * 1.3f, 2.6f, 0.75f},
         {0.18f, 1.1f, 0.18f});
  part(t, "Flatbed", Mesh::Cube, bed, {0, 1.15f, -1.7f}, {2.5f, 0.25f, 4.4f});
  part(t, "HeadBoard", Mesh::Cube, kChrome, {0, 1.8f, 0.45f}, {2.5f, 1.1f, 0.12f});
  part(t, "HayBale1", Mesh::Cylinder, {0.93f, 0.82f, 0.40f, 1.0f}, {0, 1.95f, -0.7f},
       {1.3f, 1.0f, 1.3f}, {0, 0, 90});
  part(t, "HayBale2", Mesh::Cylinder, {0.93f, 0.82f, 0.40f, 1.0f}, {0, 1.95f, -2.2f},
       {1.3f, 1.0f, 1.3f}, {0, 0, 90});
  axle(t, "FrontWheel", 2.8f, 2.2f, 1.15f, 0.5f);
  axle(t, "RearWheel1", -1.4f, 2.2f, 1.15f, 0.55f);
  axle(t, "RearWheel2", -2.6f, 2.2f, 1.15f, 0.55f);
  axle(t, "RearWheel3", -3.5f, 2.2f, 1.15f, 0.55f);
}

}  // namespace

std::shared_ptr<eng::GameObject> buildShowroomTruck(eng::GameObject& parent, int look,
                                                    const std::string& name) {
  auto truck = parent.CreateChild(name);
  switch (((look % kShowroomLooks) + kShowroomLooks) % kShowroomLooks) {
    case 0:
      pickup(*truck);
      break;
    case 1:
      tanker(*truck);
      break;
    case 2:
      hauler(*truck);
      break;
    default:
      giant(*truck);
      break;
  }
  return truck;
}

}  // namespace scenes
