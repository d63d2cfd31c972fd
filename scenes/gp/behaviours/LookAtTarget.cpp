/*
 * Turns the object towards the first active target, at once on enable and then eased each late
 * update; with no active target it keeps its rotation.
 */
#include "scenes/gp/behaviours/LookAtTarget.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace scenes::gp {

eng::GameObject* LookAtTarget::current() const {
  for (const auto& t : targets)
    if (auto* p = t.get(); p && p->activeInHierarchy()) return p;
  return nullptr;
}

void LookAtTarget::aim(float dt) {
  eng::GameObject* t = current();
  if (!t) return;
  const glm::vec3 dir = t->transform().position() + lookOffset - transform().position();
  if (glm::dot(dir, dir) < 1e-6f) return;
  const glm::quat want = eng::lookRotation(dir);
  // At 6 per second a 0.02 s frame covers 0.12 of the remaining turn. The clamp stops a long frame
  // from overshooting, and a dt of 0 snaps.
  const float k = turnRate > 0.0f && dt > 0.0f ? std::clamp(turnRate * dt, 0.0f, 1.0f) : 1.0f;
  transform().setRotation(glm::slerp(transform().rotation(), want, k));
}

void LookAtTarget::OnEnable() { aim(0.0f); }

void LookAtTarget::LateUpdate() { aim(static_cast<float>(eng::Time::deltaTime())); }

void LookAtTarget::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("targets", targets);
  r.field("lookOffset", lookOffset);
  r.field("turnRate", turnRate);
}

}  // namespace scenes::gp
