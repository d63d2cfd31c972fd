#include "vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace veh {

namespace {

constexpr float kRadians = 0.0174532925f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

float wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees - 180.0f;
}

// The share of the remaining way covered in dt at `rate` per second, frame-rate independent.
float ease(float rate, float dt) { return 1.0f - std::exp(-std::max(rate, 0.0f) * dt); }

}  // namespace

void VehicleCamera::SetTarget(eng::GameObject& target) {
  target_ = target.shared_from_this();
  orbit_ = 0.0f;
  sinceDrag_ = 0.0f;
  place(0.0f, true);
}

float VehicleCamera::targetHeading() const {
  const eng::GameObject* t = target_.get();
  if (!t) return heading_;
  const glm::vec3 f = t->transform().forward();
  if (f.x * f.x + f.z * f.z < 1e-6f) return heading_;  // pointing straight up or down
  return std::atan2(f.x, f.z) / kRadians;
}

void VehicleCamera::place(float dt, bool cut) {
  eng::GameObject* t = target_.get();
  if (!t || !t->activeInHierarchy()) return;

  const float want = targetHeading();
  heading_ = cut ? want : wrap180(heading_ + wrap180(want - heading_) * ease(headingSmoothing, dt));

  const eng::TouchDragInput* drag = orbitDrag.get();
  const bool live = !cut && drag && drag->isActiveAndEnabled();
  if (live && drag->dragging()) {
    orbit_ = wrap180(orbit_ + drag->Horizontal() * orbitDegreesPerUnit);
    sinceDrag_ = 0.0f;
  } else if (live && drag->Horizontal() != 0.0f) {
    // The look axes the area passes through while no finger is down (a gamepad's right
    // stick, scripted look input) are held, not moved: they turn at a rate.
    orbit_ = wrap180(orbit_ + drag->Horizontal() * lookDegreesPerSecond * dt);
    sinceDrag_ = 0.0f;
  } else if (orbit_ != 0.0f) {
    sinceDrag_ += dt;
    if (sinceDrag_ >= orbitReturnDelay) {
      const float step = orbitReturnSpeed * dt;
      orbit_ = orbit_ > 0.0f ? std::max(0.0f, orbit_ - step) : std::min(0.0f, orbit_ + step);
    }
  }

  const glm::quat yaw = glm::angleAxis((heading_ + orbit_) * kRadians, kUp);
  const glm::vec3 base = t->transform().position();
  const glm::vec3 pivot = base + kUp * lookHeight;
  glm::vec3 desired = base + yaw * glm::vec3(0.0f, height, -distance);

  if (eng::PhysicsWorld* pw = t->scene() ? t->scene()->findSystem<eng::PhysicsWorld>() : nullptr) {
    const auto body = t->GetComponent<eng::Rigidbody>();
    const glm::vec3 out = desired - pivot;
    const float reach = glm::length(out);
    eng::RaycastHit hit;
    if (reach > 0.01f && pw->Raycast(pivot, out, reach, &hit, body.get())) {
      desired = pivot + out / reach * std::max(hit.distance - 0.3f, 0.5f);
    }
    const float probe = 3.0f;
    if (pw->Raycast(desired + kUp * probe, -kUp, probe + groundClearance, &hit, body.get())) {
      desired.y = std::max(desired.y, hit.point.y + groundClearance);
    }
  }

  eng::Transform& me = transform();
  const glm::vec3 now =
      cut ? desired : glm::mix(me.position(), desired, ease(positionSmoothing, dt));
  me.setPosition(now);
  const glm::vec3 look = pivot - now;
  if (glm::length(look) > 1e-4f) me.setRotation(eng::lookRotation(look, kUp));
}

void VehicleCamera::LateUpdate() { place(static_cast<float>(eng::Time::deltaTime()), false); }

void VehicleCamera::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("distance", distance);
  r.field("height", height);
  r.field("lookHeight", lookHeight);
  r.field("positionSmoothing", positionSmoothing);
  r.field("headingSmoothing", headingSmoothing);
  r.field("groundClearance", groundClearance);
  r.field("lookDegreesPerSecond", lookDegreesPerSecond);
  r.prop("orbitAngle", [this] { return eng::Value(double(orbit_)); });
}

}  // namespace veh
