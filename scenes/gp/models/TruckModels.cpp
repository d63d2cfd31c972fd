/*
 * Builds the visible parts of a truck body, a tanker and a slatted cage from primitive shapes. The
 * truck and tanker create their holder objects at once and pass the shapes to buildLater, so
 * callers can place or keep the holders before the parts exist; the cage adds its parts directly.
 * tyre() is shared by the truck and the tanker.
 */
#include "scenes/gp/models/TruckModels.h"

#include <algorithm>

#include "scenes/gp/Palette.h"

namespace scenes::gp::models {

using eng::Mesh;

namespace {

constexpr glm::vec4 kTankWhite{0.97f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kTankBlue{0.16f, 0.45f, 0.90f, 1.0f};

// A tyre and hub whose axle is the holder's X axis.
void tyre(eng::GameObject& wheel, float radius, float width) {
  // The roll of 90 degrees about Z lays the cylinder along X. Its Y scale is half the width, which
  // gives the full width on a cylinder two units tall. The hub uses 0.52 and so stands slightly
  // proud of the tyre on both faces.
  part(wheel, "Tyre", Mesh::Cylinder, palette::tyre, {0, 0, 0},
       {2 * radius, width * 0.5f, 2 * radius}, {0, 0, 90});
  part(wheel, "Hub", Mesh::Cylinder, palette::chrome, {0, 0, 0}, {radius, width * 0.52f, radius},
       {0, 0, 90});
}

}  // namespace

GO truckBody(eng::GameObject& parent, const TruckDef& t, float groundY,
             std::vector<GO>* physicsWheels, Builds* later) {
  GO body = holder(parent, "Body", {0, groundY, 0});
  const auto& tu = t.tuning;
  const float r = tu.wheelRadius;
  const float width = t.wheelWidth;
  // The axles lie half a wheelbase either side of the offset: a wheelbase of 4 and an offset of
  // 0.5 put them at z = 2.5 and -1.5.
  const float front = tu.axleOffsetZ + tu.wheelbase * 0.5f;
  const float rear = tu.axleOffsetZ - tu.wheelbase * 0.5f;
  const float half = tu.trackWidth * 0.5f;
  struct Wheel {
    const char* name;
    float x, z;
  };
  const std::vector<Wheel> wheels{{"WheelFL", -half, front},
                                  {"WheelFR", half, front},
                                  {"WheelRL", -half, rear},
                                  {"WheelRR", half, rear}};
  // The job captures copies of the parts and axles, so it does not depend on `t` when it runs
  // later. With physicsWheels given, its wheel list is empty, so the four main wheels are not
  // built twice.
  buildLater(
      later, body,
      [parts = t.parts, extraAxles = t.extraAxles,
       wheels = physicsWheels ? std::vector<Wheel>{} : wheels, r, width,
       half](eng::GameObject& body) {
        for (const auto& p : parts) part(body, p.name, p.mesh, p.colour, p.at, p.size, p.euler);
        for (const auto& w : wheels) tyre(*holder(body, w.name, {w.x, r, w.z}), r, width);
        // Extra axles belong to the body in both cases. The two wheels of an axle share one name,
        // such as ExtraWheel0.
        for (size_t i = 0; i < extraAxles.size(); ++i) {
          for (float x : {-half, half})
            tyre(*holder(body, "ExtraWheel" + std::to_string(i), {x, r, extraAxles[i]}), r, width);
        }
      });
  // These wheels hang under the parent, beside the body, so groundY is added here, while the
  // body's own holder already includes it. They are appended in the order FL, FR, RL, RR, and the
  // holders are valid even while their tyres wait.
  if (physicsWheels) {
    for (const auto& w : wheels) {
      // Placed by the vehicle controller from the physics wheels every frame; until then at rest.
      GO wheel = holder(parent, w.name, {w.x, groundY + r, w.z});
      buildLater(later, wheel, [r, width](eng::GameObject& wheel) { tyre(wheel, r, width); });
      physicsWheels->push_back(wheel);
    }
  }
  return body;
}

GO tanker(eng::GameObject& parent, const std::string& name, glm::vec3 pos, float hitchHeight,
          bool standing, Builds* later) {
  GO tk = holder(parent, name, pos);
  buildLater(later, tk, [hitchHeight, standing](eng::GameObject& tk) {
    // The origin is at hitch height, so heights above the ground are written as g plus the height.
    // With a hitch at 1.2, the tank's centre is at -1.2 + 2.15 = 0.95.
    const float g = -hitchHeight;  // the ground, in the tanker's frame
    const float wheelR = 0.5f;
    part(tk, "Drawbar", Mesh::Cube, palette::black, {0, 0, -0.7f}, {0.25f, 0.2f, 1.4f});
    part(tk, "Frame", Mesh::Cube, palette::black, {0, g + 1.0f, -4.3f}, {1.4f, 0.3f, 6.4f});
    part(tk, "Tank", Mesh::Capsule, kTankWhite, {0, g + 2.15f, -4.3f}, {2.1f, 3.2f, 2.1f},
         {90, 0, 0});
    // Bands are 2.14 wide and the stripe 2.16, against 2.1 for the tank, so each shows over what
    // lies under it.
    for (float z : {-2.6f, -6.0f})
      part(tk, "Band", Mesh::Cylinder, kTankBlue, {0, g + 2.15f, z}, {2.14f, 0.3f, 2.14f},
           {90, 0, 0});
    part(tk, "Stripe", Mesh::Cube, kTankBlue, {0, g + 2.15f, -4.3f}, {2.16f, 0.35f, 4.2f});
    part(tk, "Hatch", Mesh::Cylinder, palette::chrome, {0, g + 3.25f, -4.3f}, {0.7f, 0.1f, 0.7f});
    part(tk, "Walkway", Mesh::Cube, palette::chrome, {0, g + 3.22f, -4.3f}, {0.5f, 0.05f, 4.0f});
    part(tk, "Valve", Mesh::Cylinder, palette::chrome, {0, g + 1.4f, -7.6f}, {0.3f, 0.2f, 0.3f},
         {90, 0, 0});
    // Two axles 1.1 apart; with wheels 1.0 in diameter this leaves 0.1 between the tyres.
    for (float z : {-kTankerAxle + 0.55f, -kTankerAxle - 0.55f})
      for (float x : {-0.95f, 0.95f}) tyre(*holder(tk, "Wheel", {x, g + wheelR, z}), wheelR, 0.4f);
    for (float x : {-0.8f, 0.8f})
      part(tk, "TailLamp", Mesh::Cube, glm::vec4(1.0f, 0.23f, 0.19f, 1.0f), {x, g + 1.1f, -7.52f},
           {0.25f, 0.15f, 0.05f});
    // The leg is centred halfway to the ground and is hitchHeight tall, so it fills exactly the
    // space from the ground to the origin.
    if (standing)
      part(tk, "Leg", Mesh::Cube, palette::black, {0, g * 0.5f, -0.9f}, {0.2f, hitchHeight, 0.2f});
  });
  return tk;
}

GO cage(eng::GameObject& parent, const std::string& name, glm::vec3 pos, glm::vec3 size) {
  GO cg = holder(parent, name, pos);
  const glm::vec4 wood = palette::woodLight;
  const float hx = size.x * 0.5f, hz = size.z * 0.5f, h = size.y;
  part(*cg, "Floor", Mesh::Cube, palette::wood, {0, 0.05f, 0}, {size.x, 0.1f, size.z});
  for (float x : {-hx, hx})
    for (float z : {-hz, 0.0f, hz})
      part(*cg, "Post", Mesh::Cube, wood, {x, h * 0.5f, z}, {0.12f, h, 0.12f});
  // Dividing by 3.4 and not 3 keeps the third slat below the top rail: a height of 1.7 gives slats
  // at 0.5, 1.0 and 1.5, with the rail at 1.7.
  for (int i = 1; i <= 3; ++i) {
    const float y = h * static_cast<float>(i) / 3.4f;
    for (float x : {-hx, hx})
      part(*cg, "SlatSide", Mesh::Cube, wood, {x, y, 0}, {0.06f, 0.14f, size.z});
    for (float z : {-hz, hz})
      part(*cg, "SlatEnd", Mesh::Cube, wood, {0, y, z}, {size.x, 0.14f, 0.06f});
  }
  for (float z : {-hz, hz})
    part(*cg, "TopEnd", Mesh::Cube, wood, {0, h, z}, {size.x, 0.12f, 0.12f});
  for (float x : {-hx, hx})
    part(*cg, "TopSide", Mesh::Cube, wood, {x, h, 0}, {0.12f, 0.12f, size.z});
  return cg;
}

}  // namespace scenes::gp::models
