/*
 * Each late update drags a remembered axle point behind the hitch and turns the tanker along the
 * line from axle to hitch. Enabling, or a jump, lays the axle straight behind the truck, which
 * also gives later updates their starting state.
 */
#include "scenes/gp/behaviours/TrailerFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace scenes::gp {

namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// The truck's forward on the ground; the tanker's own parent is the truck.
glm::vec3 truckForward(const eng::GameObject& tanker) {
  const eng::GameObject* truck = tanker.parent();
  glm::vec3 f = flat(truck ? truck->transform().forward() : tanker.transform().forward());
  const float n = glm::length(f);
  return n > 1e-5f ? f / n : glm::vec3(0, 0, 1);
}

}  // namespace

void TrailerFollow::straighten() {
  lastHitch_ = transform().position();
  const glm::vec3 f = truckForward(gameObject());
  axle_ = lastHitch_ - f * length;
  transform().setRotation(eng::lookRotation(f));
}

void TrailerFollow::OnEnable() { straighten(); }

void TrailerFollow::LateUpdate() {
  const glm::vec3 hitch = transform().position();
  if (glm::length(flat(hitch - lastHitch_)) > resetDistance) {
    straighten();
    return;
  }
  lastHitch_ = hitch;
  glm::vec3 dir = flat(hitch - axle_);
  const float n = glm::length(dir);
  if (n < 1e-4f) return;
  dir /= n;
  // Hold the fold within maxAngle of the truck's heading (angles measured in the x-z plane).
  const glm::vec3 f = truckForward(gameObject());
  // The sign tells the side: with the truck facing +Z and the trailer pointing +X, the fold is -90
  // degrees, and a limit of 65 turns the direction to about (0.91, 0, 0.42).
  const float fold = std::atan2(f.x * dir.z - f.z * dir.x, f.x * dir.x + f.z * dir.z);
  const float limit = glm::radians(maxAngle);
  if (std::abs(fold) > limit) {
    const float a = std::copysign(limit, fold);
    const float c = std::cos(a), s = std::sin(a);
    dir = {f.x * c - f.z * s, 0.0f, f.x * s + f.z * c};
  }
  // Taken from the limited direction, so the axle stays `length` from the hitch and the next frame
  // does not start from an excessive fold.
  axle_ = hitch - dir * length;
  transform().setRotation(eng::lookRotation(dir));
}

void TrailerFollow::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("length", length);
  r.field("maxAngle", maxAngle);
  r.field("resetDistance", resetDistance);
}

}  // namespace scenes::gp
