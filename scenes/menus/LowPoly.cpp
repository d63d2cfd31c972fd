#include "scenes/menus/LowPoly.h"

namespace scenes::lowpoly {

std::shared_ptr<eng::GameObject> wheel(eng::GameObject& parent, const std::string& name,
                                       glm::vec3 pos, float d, float w) {
  // The cylinder primitive is 2 high along Y: half the width makes it w wide once laid on
  // its side.
  auto tyre = part(parent, name, eng::Mesh::Cylinder, {0.12f, 0.12f, 0.13f, 1.0f}, pos,
                   {d, w * 0.5f, d}, {0.0f, 0.0f, 90.0f});
  part(*tyre, "Hub", eng::Mesh::Cylinder, {0.85f, 0.85f, 0.82f, 1.0f}, {0.0f, 0.0f, 0.0f},
       {d * 0.5f, w * 0.52f, d * 0.5f});
  return tyre;
}

}  // namespace scenes::lowpoly
