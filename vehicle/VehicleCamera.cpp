#include "vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"

namespace veh {

namespace {

constexpr float kRadians = 0.0174532925f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr float kWallGap = 0.3f;  // m kept in front of what the camera was pulled in to

float wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees - 180.0f;
}

// The share of the remaining way covered in dt at `rate` per second, frame-rate independent.
float ease(float rate, float dt) { return 1.0f - std::exp(-std::max(rate, 0.0f) * dt); }

// The first solid thing on the way from `from` to `to`: trigger volumes (bays, checkpoints)
// are seen through.
bool solidBetween(eng::PhysicsWorld& pw, glm::vec3 from, glm::vec3 to, const eng::Rigidbody* self,
                  float& distance) {
  const glm::vec3 d = to - from;
  const float reach = glm::length(d);
  if (reach < 0.01f) return false;
  const glm::vec3 dir = d / reach;
  float travelled = 0.0f;
  for (int i = 0; i < 8 && travelled < reach; ++i) {
    eng::RaycastHit hit;
    if (!pw.Raycast(from + dir * travelled, dir, reach - travelled, &hit, self)) return false;
    if (!hit.collider || !hit.collider->isTrigger()) {
      distance = travelled + hit.distance;
      return true;
    }
    travelled += hit.distance + 0.05f;
  }
  return false;
}

}  // namespace

const char* cameraViewName(CameraView v) {
  switch (v) {
    case CameraView::Chase:
      return "chase";
    case CameraView::HighChase:
      return "high chase";
    case CameraView::Cab:
      return "cab";
    case CameraView::TopDown:
      return "top-down";
  }
  return "chase";
}

void VehicleCamera::SetTarget(eng::GameObject& target) {
  target_ = target.shared_from_this();
  orbit_ = 0.0f;
  sinceDrag_ = 0.0f;
  turnRate_ = 0.0f;
  speed_ = 0.0f;
  lastTruckHeading_ = targetHeading();
  lastBase_ = target.transform().position();
  place(0.0f, true);
}

void VehicleCamera::SetView(CameraView v) {
  const int i = static_cast<int>(v);
  view_ = i >= 0 && i < kCameraViewCount ? v : CameraView::Chase;
  cutNext_ = true;  // a new view starts in its place, it does not fly there
  if (viewKey.empty() || !eng::Runtime::exists()) return;
  if (auto* prefs = eng::Runtime::current().findService<eng::Prefs>())
    prefs->setInt(viewKey, static_cast<int>(view_));
}

void VehicleCamera::CycleView() {
  SetView(static_cast<CameraView>((static_cast<int>(view_) + 1) % kCameraViewCount));
}

void VehicleCamera::Start() {
  if (viewKey.empty() || !eng::Runtime::exists()) return;
  if (auto* prefs = eng::Runtime::current().findService<eng::Prefs>()) {
    const int stored = prefs->getInt(viewKey);
    // A stored value from elsewhere that names no view means the default one.
    view_ = stored >= 0 && stored < kCameraViewCount ? static_cast<CameraView>(stored)
                                                     : CameraView::Chase;
  }
}

float VehicleCamera::targetHeading() const {
  const eng::GameObject* t = target_.get();
  if (!t) return heading_;
  const glm::vec3 f = t->transform().forward();
  if (f.x * f.x + f.z * f.z < 1e-6f) return heading_;  // pointing straight up or down
  return std::atan2(f.x, f.z) / kRadians;
}

void VehicleCamera::turnOrbit(float dt, bool cut) {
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
}

void VehicleCamera::place(float dt, bool cut) {
  eng::GameObject* t = target_.get();
  if (!t || !t->activeInHierarchy()) return;
  cut = cut || cutNext_;
  cutNext_ = false;

  // Into turns: lead the heading by the turn rate, within limits that keep the truck's back
  // in view.
  const float truckHeading = targetHeading();
  const glm::vec3 base = t->transform().position();
  if (dt > 0.0f) {
    const float rate = wrap180(truckHeading - lastTruckHeading_) / dt;
    turnRate_ += (rate - turnRate_) * ease(4.0f, dt);
    glm::vec3 moved = base - lastBase_;
    moved.y = 0.0f;
    speed_ += (glm::length(moved) / dt - speed_) * ease(4.0f, dt);
  }
  lastTruckHeading_ = truckHeading;
  lastBase_ = base;
  const float lead = std::clamp(turnRate_ * turnLeadSeconds, -maxLeadDegrees, maxLeadDegrees);
  const float want = wrap180(truckHeading + (cut ? 0.0f : lead));
  heading_ = cut ? want : wrap180(heading_ + wrap180(want - heading_) * ease(headingSmoothing, dt));
  const float off = wrap180(heading_ - truckHeading);
  const float excess = std::abs(off) - maxOffAxisDegrees;
  if (excess > 0.0f && !cut)
    heading_ =
        wrap180(heading_ - std::copysign(std::min(excess, catchUpDegreesPerSecond * dt), off));
  turnOrbit(dt, cut);

  const glm::quat yaw = glm::angleAxis((heading_ + orbit_) * kRadians, kUp);
  const glm::vec3 pivot = base + kUp * lookHeight;
  const glm::vec3 truckForward =
      glm::angleAxis(truckHeading * kRadians, kUp) * glm::vec3(0.0f, 0.0f, 1.0f);
  const float ahead = cut ? 0.0f : std::clamp(speed_ * lookAheadSeconds, 0.0f, maxLookAhead);
  glm::vec3 desired, look;
  switch (view_) {
    case CameraView::Cab:
      desired = base + t->transform().rotation() * cabEye;
      look = desired + t->transform().forward() * 20.0f - kUp * 1.5f;
      break;
    case CameraView::TopDown:
      desired = base + kUp * topDownHeight - truckForward * 0.5f;
      look = base;
      break;
    case CameraView::HighChase:
      desired = base + yaw * glm::vec3(0.0f, height * highChaseHeightFactor,
                                       -distance * highChaseDistanceFactor);
      look = pivot + yaw * glm::vec3(0.0f, 0.0f, ahead);
      break;
    case CameraView::Chase:
    default:
      desired = base + yaw * glm::vec3(0.0f, height, -distance);
      look = pivot + yaw * glm::vec3(0.0f, 0.0f, ahead);
      break;
  }
  // The cab view sits in the truck: easing would leave it behind the windscreen.
  eng::Transform& me = transform();
  glm::vec3 now = cut || view_ == CameraView::Cab
                      ? desired
                      : glm::mix(me.position(), desired, ease(positionSmoothing, dt));
  eng::PhysicsWorld* pw = t->scene() ? t->scene()->findSystem<eng::PhysicsWorld>() : nullptr;
  if (pw) {
    const auto body = t->GetComponent<eng::Rigidbody>();
    // Where the camera ends this frame (not only where it heads), so easing towards its
    // place never carries it into a wall.
    float d = 0.0f;
    if (solidBetween(*pw, pivot, now, body.get(), d)) {
      const glm::vec3 out = glm::normalize(now - pivot);
      now = pivot + out * std::max(d - kWallGap, 0.5f);
    }
    const float probe = 3.0f;
    eng::RaycastHit hit;
    if (pw->Raycast(now + kUp * probe, -kUp, probe + groundClearance, &hit, body.get()) &&
        !(hit.collider && hit.collider->isTrigger()))
      now.y = std::max(now.y, hit.point.y + groundClearance);
  }
  me.setPosition(now);
  const glm::vec3 dir = look - now;
  if (glm::length(dir) > 1e-4f) {
    // Looking straight down, "up" on the screen is the truck's forward: the map turns with it.
    const bool down = std::abs(glm::normalize(dir).y) > 0.95f;
    me.setRotation(eng::lookRotation(dir, down ? truckForward : kUp));
  }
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
  r.field("turnLeadSeconds", turnLeadSeconds);
  r.field("maxOffAxisDegrees", maxOffAxisDegrees);
  r.field("lookAheadSeconds", lookAheadSeconds);
  r.field("viewKey", viewKey);
  r.prop("view", [this] { return eng::Value(static_cast<int>(view_)); });
  r.prop("viewName", [this] { return eng::Value(std::string(cameraViewName(view_))); });
  r.op("CycleView", [this] { CycleView(); });
}

}  // namespace veh
