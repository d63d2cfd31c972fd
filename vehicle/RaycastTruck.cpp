#include "vehicle/RaycastTruck.h"

// Sections
//   1. The Bullet vehicle
//   2. Building the truck
//   3. One step of driving
//   4. Readings

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/World.h"
#include "vehicle/WheelRaycaster.h"

namespace veh {

using eng::physics::BodyId;
using eng::physics::World;

// ============================================================================================
// 1. The Bullet vehicle
// ============================================================================================

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMsToKmh = 3.6f;

glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Built before the vehicle that points at it (base classes are made in order).
struct RaycasterHolder {
  RaycasterHolder(btDynamicsWorld& world, const btCollisionObject& chassis)
      : raycaster(world, chassis) {}
  WheelRaycaster raycaster;
};

}  // namespace

// The raycast vehicle with its rays, as one object the world can hold. A chassis made
// kinematic (held still by the game, or in a cut scene) has no mass to push against, so the
// wheels rest for as long as it is.
class TruckVehicle : private RaycasterHolder, public btRaycastVehicle {
 public:
  TruckVehicle(const btVehicleTuning& tuning, btRigidBody& chassis, btDynamicsWorld& world)
      : RaycasterHolder(world, chassis), btRaycastVehicle(tuning, &chassis, &raycaster) {}

  void updateAction(btCollisionWorld* world, btScalar step) override {
    if (getRigidBody()->getInvMass() == btScalar(0)) return;
    gatherUnderWheels();
    btRaycastVehicle::updateAction(world, step);
    raycaster.release();
  }

 private:
  // Everything the wheels' rays of this step may meet, from one broadphase query: the box
  // around the rays as Bullet will cast them, from each wheel's hard point down the
  // suspension and the wheel's radius, with a little to spare.
  void gatherUnderWheels() {
    const btTransform& chassis = getChassisWorldTransform();
    btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 max = -min;
    for (int i = 0; i < getNumWheels(); ++i) {
      const btWheelInfo& w = getWheelInfo(i);
      const btVector3 from = chassis(w.m_chassisConnectionPointCS);
      const btVector3 to = from + chassis.getBasis() * w.m_wheelDirectionCS *
                                      (w.getSuspensionRestLength() + w.m_wheelsRadius);
      min.setMin(from);
      min.setMin(to);
      max.setMax(from);
      max.setMax(to);
    }
    const btVector3 spare(0.05f, 0.05f, 0.05f);
    raycaster.gather(min - spare, max + spare);
  }
};

// ============================================================================================
// 2. Building the truck
// ============================================================================================

RaycastTruck::RaycastTruck(World& world, BodyId chassis, const VehicleTuning& tuning)
    : tuning_(sanitized(tuning, "vehicle")), chassis_(chassis) {
  if (!world.isValid(chassis)) {
    eng::Log::error("vehicle: the chassis body does not exist; the truck has no wheels");
    return;
  }
  world.setMass(chassis, tuning_.mass);
  btRigidBody* rb = world.rigidBody(chassis);
  rb->forceActivationState(DISABLE_DEACTIVATION);

  btRaycastVehicle::btVehicleTuning bt;
  bt.m_suspensionStiffness = tuning_.suspensionStiffness;
  bt.m_suspensionCompression = tuning_.suspensionCompressionDamping;
  bt.m_suspensionDamping = tuning_.suspensionRelaxationDamping;
  bt.m_maxSuspensionTravelCm = tuning_.suspensionTravel * 100.0f;
  bt.m_frictionSlip = tuning_.tireGrip;
  bt.m_maxSuspensionForce = tuning_.maxSuspensionForce;
  vehicle_ = std::make_shared<TruckVehicle>(bt, *rb, world.dynamicsWorld());
  vehicle_->setCoordinateSystem(0, 1, 2);

  const float halfTrack = tuning_.trackWidth * 0.5f;
  const float halfBase = tuning_.wheelbase * 0.5f;
  const btVector3 down(0, -1, 0);
  const btVector3 axle(-1, 0, 0);  // with Y up this rolls the wheels towards +Z
  for (int i = 0; i < WheelCount; ++i) {
    const bool front = i == FrontLeft || i == FrontRight;
    const bool left = i == FrontLeft || i == RearLeft;
    const btVector3 at(left ? -halfTrack : halfTrack, tuning_.connectionHeight,
                       tuning_.axleOffsetZ + (front ? halfBase : -halfBase));
    btWheelInfo& w = vehicle_->addWheel(at, down, axle, tuning_.suspensionRestLength,
                                        tuning_.wheelRadius, bt, front);
    w.m_rollInfluence = tuning_.rollInfluence;
    w.m_wheelsDampingCompression = tuning_.suspensionCompressionDamping;
    w.m_wheelsDampingRelaxation = tuning_.suspensionRelaxationDamping;
  }
  vehicle_->resetSuspension();
  for (int i = 0; i < WheelCount; ++i) vehicle_->updateWheelTransform(i, false);
  world.addAction(vehicle_, chassis);
}

RaycastTruck::~RaycastTruck() = default;

void RaycastTruck::detach(World& world) {
  if (!vehicle_) return;
  if (world.isValid(chassis_)) world.removeAction(vehicle_.get());
  vehicle_.reset();
}

bool RaycastTruck::attached(const World& world) const {
  return vehicle_ && world.isValid(chassis_);
}

void RaycastTruck::resetControls() {
  throttle_ = brake_ = steer_ = 0.0f;
  directionHold_ = 0.0f;
  direction_ = 1;
  if (!vehicle_) return;
  for (int i = 0; i < WheelCount; ++i) vehicle_->getWheelInfo(i).m_deltaRotation = 0;
}

// ============================================================================================
// 3. One step of driving
// ============================================================================================

namespace {

float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float clampSigned(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

float approach(float from, float to, float rate, float dt) {
  const float step = rate * dt;
  if (to > from) return std::min(to, from + step);
  return std::max(to, from - step);
}

// 1 well below the limit, falling to 0 at it over the last tenth.
float limiter(float speed, float limit) {
  const float band = std::max(0.1f * limit, 0.01f);
  return std::clamp((limit - speed) / band, 0.0f, 1.0f);
}

}  // namespace

void RaycastTruck::prepareStep(World& world, const DriveCommand& command, float dt,
                               bool engineRunning) {
  if (!attached(world) || !(dt > 0.0f)) return;
  btRigidBody& rb = *world.rigidBody(chassis_);
  // A body rebuilt by the world (a kind switch, a re-enable) comes back sleepy.
  if (rb.getActivationState() != DISABLE_DEACTIVATION) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  }
  if (rb.getInvMass() == btScalar(0)) return;  // held kinematic: nothing to push

  // Pedals: a negative throttle is the brake pedal.
  float gas = clampSigned(command.throttle);
  float pedal = clamp01(command.brake);
  if (gas < 0.0f) {
    pedal = std::max(pedal, -gas);
    gas = 0.0f;
  }
  float steerWanted = clampSigned(command.steer);
  float handbrake = clamp01(command.handbrake);
  if (command.stop) {
    gas = 0.0f;
    pedal = 1.0f;
    steerWanted = 0.0f;
    handbrake = 0.0f;
  }

  const VehicleTuning& t = tuning_;
  throttle_ =
      approach(throttle_, gas, gas > throttle_ ? t.throttleRiseRate : t.throttleFallRate, dt);
  brake_ = approach(brake_, pedal, pedal > brake_ ? t.throttleRiseRate : t.throttleFallRate, dt);
  const bool towards = steerWanted != 0.0f && (steerWanted > 0.0f) == (steer_ >= 0.0f) &&
                       std::abs(steerWanted) >= std::abs(steer_);
  steer_ = approach(steer_, steerWanted, towards ? t.steerRate : t.steerReturnRate, dt);

  constexpr float kWheels = WheelCount;
  const float kmh = speedKmh(world);

  // Direction: the pedal of the other direction, held while (nearly) standing, changes it.
  const float otherPedal = direction_ > 0 ? pedal : gas;
  const float thisPedal = direction_ > 0 ? gas : pedal;
  if (!command.stop && otherPedal > 0.1f && thisPedal < 0.1f &&
      std::abs(kmh) < t.directionChangeKmh) {
    directionHold_ += dt;
    if (directionHold_ >= t.directionChangeDelay) {
      direction_ = -direction_;
      directionHold_ = 0.0f;
    }
  } else {
    directionHold_ = 0.0f;
  }
  // In reverse the brake pedal drives and the gas pedal brakes.
  float drive = direction_ > 0 ? throttle_ : -brake_;
  float braking = direction_ > 0 ? brake_ : throttle_;
  if (command.stop) {
    drive = 0.0f;
    braking = brake_;
  }
  if (!engineRunning) drive = 0.0f;

  float force = 0.0f;
  if (drive > 0.0f) {
    force = drive * t.engineTorque / t.wheelRadius * limiter(kmh, t.topSpeedKmh);
  } else if (drive < 0.0f) {
    force = drive * t.engineTorque * t.reverseTorqueFactor / t.wheelRadius *
            limiter(-kmh, t.reverseTopSpeedKmh);
  }
  if (braking >= std::abs(drive)) force = 0.0f;  // both pedals: the brake wins

  // Bullet's wheel brake is an impulse limit per step, so forces are turned into impulses.
  float brakeEach = braking * t.brakeForce / kWheels;
  const bool idle = std::abs(drive) < 0.01f && braking < 0.01f;
  if (idle) brakeEach = t.engineBrakeForce / kWheels;
  if (std::abs(force) < 1.0f && t.parkHoldKmh > 0.0f) {
    // Rolling slowly with no pedal the brakes close in, fully by half the hold speed, so a
    // released truck comes to rest and stays there, on a ramp too.
    const float hold =
        std::clamp((t.parkHoldKmh - std::abs(kmh)) / (0.5f * t.parkHoldKmh), 0.0f, 1.0f);
    brakeEach = std::max(brakeEach, hold * t.brakeForce / kWheels);
    if (hold >= 1.0f) holdOnGround(rb);
  }

  const float topFraction = std::clamp(std::abs(kmh) / t.topSpeedKmh, 0.0f, 1.0f);
  const float lock =
      t.steerAngleDeg * kPi / 180.0f * (1.0f + (t.highSpeedSteerFactor - 1.0f) * topFraction);
  const int driven = t.allWheelDrive ? WheelCount : 2;
  for (int i = 0; i < WheelCount; ++i) {
    const bool front = i == FrontLeft || i == FrontRight;
    const bool drives = t.allWheelDrive || !front;
    const bool handbraked = !front && handbrake > 0.01f;
    const float wheelForce = drives && !handbraked ? force / driven : 0.0f;
    const float wheelBrake = brakeEach + (handbraked ? handbrake * t.handbrakeForce / 2.0f : 0.0f);
    // A wheel with engine force ignores its brake in Bullet; give it one or the other.
    vehicle_->applyEngineForce(wheelForce, i);
    vehicle_->setBrake(wheelForce != 0.0f ? 0.0f : wheelBrake * dt, i);
    vehicle_->setSteeringValue(front ? steer_ * lock : 0.0f, i);
  }

  // Air drag, against the motion.
  const btVector3 v = rb.getLinearVelocity();
  if (t.dragCoefficient > 0.0f) rb.applyCentralForce(-t.dragCoefficient * v.length() * v);

  applyAntiRoll(world, FrontLeft, FrontRight);
  applyAntiRoll(world, RearLeft, RearRight);

  const float revs =
      direction_ > 0 ? topFraction : std::clamp(-kmh / t.reverseTopSpeedKmh, 0.0f, 1.0f) * 0.6f;
  const float target = engineRunning ? std::max(revs, 0.3f * std::abs(drive)) : 0.0f;
  engineLoad_ = approach(engineLoad_, target, 2.0f, dt);
}

// Bullet's tyre friction acts after the step has moved the body, so under the pull of a
// slope a braked truck would creep a few millimetres a second. Standing still, the tyres
// carry the slope's pull as static friction does: it is taken off before the step.
void RaycastTruck::holdOnGround(btRigidBody& rb) {
  btVector3 normal(0, 0, 0);
  int contacts = 0;
  for (int i = 0; i < WheelCount; ++i) {
    const btWheelInfo& w = vehicle_->getWheelInfo(i);
    if (!w.m_raycastInfo.m_isInContact) continue;
    normal += w.m_raycastInfo.m_contactNormalWS;
    ++contacts;
  }
  if (contacts < 3 || normal.length2() < btScalar(1e-6)) return;
  normal.normalize();
  const btVector3 g = rb.getGravity();
  const btVector3 along = g - normal * g.dot(normal);
  rb.applyCentralForce(-along / rb.getInvMass());
}

// An anti-roll bar: the difference between the two sides' springs pushes the lifted side
// down and the compressed side up, as a torsion bar between them does.
void RaycastTruck::applyAntiRoll(World& world, int left, int right) {
  const btWheelInfo& l = vehicle_->getWheelInfo(left);
  const btWheelInfo& r = vehicle_->getWheelInfo(right);
  const bool lc = l.m_raycastInfo.m_isInContact;
  const bool rc = r.m_raycastInfo.m_isInContact;
  if (!lc && !rc) return;
  const float full = tuning_.suspensionRestLength;
  const float el = lc ? l.m_raycastInfo.m_suspensionLength : full;
  const float er = rc ? r.m_raycastInfo.m_suspensionLength : full;
  const float f = tuning_.antiRollStiffness * (el - er);
  if (f == 0.0f) return;
  btRigidBody& rb = *world.rigidBody(chassis_);
  const btVector3 up = rb.getWorldTransform().getBasis().getColumn(1);
  const btVector3 com = rb.getCenterOfMassPosition();
  if (lc) rb.applyForce(-f * up, l.m_raycastInfo.m_hardPointWS - com);
  if (rc) rb.applyForce(f * up, r.m_raycastInfo.m_hardPointWS - com);
}

// ============================================================================================
// 4. Readings
// ============================================================================================

float RaycastTruck::speedKmh(const World& world) const {
  if (!world.isValid(chassis_)) return 0.0f;
  const eng::physics::Pose p = world.pose(chassis_);
  const glm::vec3 forward = p.rotation * glm::vec3(0, 0, 1);
  const glm::vec3 v = world.linearVelocity(chassis_);
  return (v.x * forward.x + v.y * forward.y + v.z * forward.z) * kMsToKmh;
}

bool RaycastTruck::grounded(int wheel) const {
  if (!vehicle_ || wheel < 0 || wheel >= WheelCount) return false;
  return vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

int RaycastTruck::groundedWheels() const {
  int n = 0;
  for (int i = 0; i < WheelCount; ++i) n += grounded(i) ? 1 : 0;
  return n;
}

WheelPose RaycastTruck::wheelPose(World& world, int wheel) {
  if (!attached(world) || wheel < 0 || wheel >= WheelCount) return {};
  // Bullet's update forgets the contact until the next ray; the contact is the last step's.
  btWheelInfo& info = vehicle_->getWheelInfo(wheel);
  const bool contact = info.m_raycastInfo.m_isInContact;
  vehicle_->updateWheelTransform(wheel, false);
  info.m_raycastInfo.m_isInContact = contact;
  const btTransform& tr = vehicle_->getWheelTransformWS(wheel);
  const btQuaternion q = tr.getRotation();
  WheelPose out;
  out.position = toGlm(tr.getOrigin());
  out.rotation = glm::normalize(glm::quat(q.w(), q.x(), q.y(), q.z()));
  out.grounded = grounded(wheel);
  return out;
}

WheelPose RaycastTruck::wheelLocalPose(int wheel) const {
  if (!vehicle_ || wheel < 0 || wheel >= WheelCount) return {};
  // Hung along the chassis's own axes (see the constructor): the wheel steers about the
  // chassis's up and rolls about its axle, the chassis's -X, as Bullet turns it.
  const btWheelInfo& w = vehicle_->getWheelInfo(wheel);
  WheelPose out;
  out.position = toGlm(w.m_chassisConnectionPointCS +
                       w.m_wheelDirectionCS * w.m_raycastInfo.m_suspensionLength);
  out.rotation = glm::angleAxis(static_cast<float>(w.m_steering), glm::vec3(0, 1, 0)) *
                 glm::angleAxis(static_cast<float>(w.m_rotation), glm::vec3(1, 0, 0));
  out.grounded = w.m_raycastInfo.m_isInContact;
  return out;
}

}  // namespace veh
