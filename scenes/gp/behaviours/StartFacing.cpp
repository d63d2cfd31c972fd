/*
 * Copies the marker's heading to the camera and the walker on the first update, then disables
 * itself so later input is not overwritten.
 */
#include "scenes/gp/behaviours/StartFacing.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace scenes::gp {

void StartFacing::Update() {
  const glm::vec3 f = transform().forward();
  // With x passed first, forward +Z gives 0 and +X gives 90 degrees.
  const float heading = glm::degrees(std::atan2(f.x, f.z));
  if (auto* cam = orbit.get()) {
    cam->x = heading;
    cam->y = pitch;
  }
  if (auto* w = walker.get()) w->tempRotation = heading;
  setEnabled(false);  // once, at the start
}

void StartFacing::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("orbit", orbit);
  r.field("walker", walker);
  r.field("pitch", pitch);
}

}  // namespace scenes::gp
