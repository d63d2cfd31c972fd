/*
 * Assembles a standing person from primitive shapes under one holder, coloured by PersonLook, with
 * either a straw hat or a peaked cap.
 */
#include "scenes/gp/models/People.h"

namespace scenes::gp::models {

using eng::Mesh;

GO person(eng::GameObject& parent, const std::string& name, const PersonLook& look, glm::vec3 pos,
          float yawDeg) {
  GO m = holder(parent, name, pos, yawDeg);
  constexpr glm::vec4 kBoot{0.3f, 0.2f, 0.12f, 1.0f};
  // The sign of x picks the side's name, so -0.12 gives LegL and BootL. Boots span 0 to 0.12 and
  // legs start at 0.08, so the two overlap.
  for (float x : {-0.12f, 0.12f}) {
    part(*m, x < 0 ? "LegL" : "LegR", Mesh::Cube, look.trousers, {x, 0.48f, 0},
         {0.2f, 0.8f, 0.22f});
    part(*m, x < 0 ? "BootL" : "BootR", Mesh::Cube, kBoot, {x, 0.06f, 0.03f}, {0.22f, 0.12f, 0.3f});
  }
  part(*m, "Torso", Mesh::Cube, look.shirt, {0, 1.2f, 0}, {0.52f, 0.68f, 0.3f});
  for (float x : {-0.34f, 0.34f})
    part(*m, x < 0 ? "ArmL" : "ArmR", Mesh::Cube, look.shirt, {x, 1.18f, 0}, {0.14f, 0.62f, 0.16f});
  part(*m, "Head", Mesh::Sphere, look.skin, {0, 1.7f, 0}, {0.32f, 0.34f, 0.32f});
  if (look.strawHat) {
    part(*m, "HatBrim", Mesh::Cylinder, look.hat, {0, 1.84f, 0}, {0.6f, 0.02f, 0.6f});
    part(*m, "HatTop", Mesh::Cylinder, look.hat, {0, 1.93f, 0}, {0.32f, 0.08f, 0.32f});
  } else {
    // Slightly wider than the head, 0.34 against 0.32, so the cap covers it at the sides.
    part(*m, "Cap", Mesh::Sphere, look.hat, {0, 1.82f, 0}, {0.34f, 0.18f, 0.34f});
    part(*m, "CapPeak", Mesh::Cube, look.hat, {0, 1.8f, 0.2f}, {0.28f, 0.03f, 0.18f});
  }
  return m;
}

}  // namespace scenes::gp::models
