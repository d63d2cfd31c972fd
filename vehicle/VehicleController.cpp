#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"

namespace veh {

namespace {

// Controllers in the order they were switched on; the last live one is the current truck.
std::vector<std::weak_ptr<VehicleController>>& switchedOn() {
  static std::vector<std::weak_ptr<VehicleController>> list;
  return list;
}

void forget(const VehicleController* c) {
  std::erase_if(switchedOn(), [c](const std::weak_ptr<VehicleController>& w) {
    auto p = w.lock();
    return !p || p.get() == c;
  });
}

}  // namespace

std::shared_ptr<VehicleController> VehicleController::current() {
  auto& list = switchedOn();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto p = it->lock();
    if (p && !p->destroyed() && p->hasGameObject() && p->isActiveAndEnabled()) return p;
  }
  return nullptr;
}

eng::Rigidbody* VehicleController::chassis() const {
  if (!hasGameObject()) return nullptr;
  return gameObject().GetComponent<eng::Rigidbody>().get();
}

void VehicleController::SetInputs(float throttle, float brake, float steer, float handbrake) {
  auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
  input_.throttle = unit(throttle);
  input_.brake = unit(brake);
  input_.steer = unit(steer);
  input_.handbrake = unit(handbrake);
}

void VehicleController::Horn() {
  if (!hasGameObject() || !(hornVolume > 0.0f)) return;
  // Read now, not at Start: the switch may have changed on the pause panel since.
  if (!soundSwitchKey.empty() && eng::Runtime::exists())
    if (auto* prefs = eng::Runtime::current().findService<eng::Prefs>())
      if (prefs->getInt(soundSwitchKey) == 1) return;
  // Not the engine's source: its pitch and volume follow the engine, the horn's do not.
  std::shared_ptr<eng::AudioSource> s = hornSound.lock();
  if (!s) {
    s = gameObject().AddComponent<eng::AudioSource>();
    s->playOnAwake = false;
    hornSound = s;
  }
  s->setVolume(hornVolume);
  s->PlayOneShot(hornClip);
  ++hornCount_;
}

void VehicleController::KillEngine() { engineRunning = false; }
void VehicleController::StartEngine() { engineRunning = true; }

void VehicleController::ApplyTuning() {
  dropTruck();
  // Without a body or a world yet (an error line says which), FixedUpdate tries again.
  (void)ensureTruck();
}

// The wheels hang from the chassis body while it exists; the body is remade each time the
// truck is switched on, so the wheels are too.
bool VehicleController::ensureTruck() {
  eng::Rigidbody* rb = chassis();
  if (!rb) {
    if (!missingBodyReported_) {
      eng::Log::error("VehicleController on '" + gameObject().path() +
                      "': needs a Rigidbody on the same object");
      missingBodyReported_ = true;
    }
    return false;
  }
  eng::PhysicsWorld* pw = rb->physicsWorld();
  if (!pw) return false;
  eng::physics::World& world = pw->world();
  if (truck_ && truck_->chassis() == rb->bodyId() && truck_->attached(world)) return true;
  if (truck_) truck_->detach(world);
  tuning = sanitized(tuning, gameObject().path());
  rb->setSleepingAllowed(false);
  if (rb->mass() != tuning.mass) rb->setMass(tuning.mass);
  truck_ = std::make_unique<RaycastTruck>(world, rb->bodyId(), tuning);
  return true;
}

void VehicleController::dropTruck() {
  if (!truck_) return;
  eng::Rigidbody* rb = chassis();
  if (eng::PhysicsWorld* pw = rb ? rb->physicsWorld() : nullptr) truck_->detach(pw->world());
  truck_.reset();
}

void VehicleController::Start() {
  if (soundSwitchKey.empty() || !eng::Runtime::exists()) return;
  if (auto* prefs = eng::Runtime::current().findService<eng::Prefs>()) {
    maxEngineSoundVolume = prefs->getInt(soundSwitchKey) == 1 ? 0.0f : 0.85f;
  }
}

void VehicleController::OnEnable() {
  forget(this);
  switchedOn().push_back(std::static_pointer_cast<VehicleController>(shared_from_this()));
}

void VehicleController::OnDisable() {
  forget(this);
  // Switched off on a truck that stays in the world: leave it braked where it stands.
  eng::Rigidbody* rb = chassis();
  eng::PhysicsWorld* pw = rb ? rb->physicsWorld() : nullptr;
  if (truck_ && pw && truck_->attached(pw->world())) {
    DriveCommand stop;
    stop.stop = true;
    const float dt =
        eng::Runtime::exists() ? static_cast<float>(eng::Time::fixedDeltaTime()) : 0.02f;
    truck_->prepareStep(pw->world(), stop, dt, false);
  }
  if (auto* s = engineSound.get(); s && s->isPlaying()) s->Stop();
}

void VehicleController::OnDestroy() { dropTruck(); }

void VehicleController::FixedUpdate() {
  if (!ensureTruck()) return;
  DriveCommand command = input_;
  if (!canControl) {
    command = {};
    command.stop = true;
  }
  truck_->prepareStep(chassis()->physicsWorld()->world(), command,
                      static_cast<float>(eng::Time::deltaTime()), engineRunning);
}

void VehicleController::LateUpdate() {
  placeWheels();
  driveSound();
}

float VehicleController::speed() const {
  eng::Rigidbody* rb = chassis();
  eng::PhysicsWorld* pw = rb ? rb->physicsWorld() : nullptr;
  return truck_ && pw ? truck_->speedKmh(pw->world()) : 0.0f;
}

float VehicleController::engineSoundPitch() const {
  return truck_ && engineRunning ? truck_->engineLoad() : 0.0f;
}

float VehicleController::engineSoundVolume() const {
  if (!truck_ || !engineRunning) return 0.0f;
  const float load = std::max(truck_->engineLoad(), truck_->throttle());
  return minEngineSoundVolume + (maxEngineSoundVolume - minEngineSoundVolume) * load;
}

void VehicleController::placeWheels() {
  eng::Rigidbody* rb = chassis();
  eng::PhysicsWorld* pw = rb ? rb->physicsWorld() : nullptr;
  if (!truck_ || !pw || !truck_->attached(pw->world())) return;
  const size_t n = std::min<size_t>(wheelModels.size(), RaycastTruck::WheelCount);
  for (size_t i = 0; i < n; ++i) {
    eng::GameObject* wheel = wheelModels[i].get();
    if (!wheel) continue;
    eng::Transform& t = wheel->transform();
    if (wheel->parent() == &gameObject()) {
      // Hung from the chassis's object, as the trucks are built: placed in its frame, so the
      // wheels stay with a truck moved since the step and no world pose is worked out.
      const WheelPose p = truck_->wheelLocalPose(static_cast<int>(i));
      t.setLocalPosition(p.position);
      t.setLocalRotation(p.rotation);
      continue;
    }
    const WheelPose p = truck_->wheelPose(pw->world(), static_cast<int>(i));
    t.setPosition(p.position);
    t.setRotation(p.rotation);
  }
}

void VehicleController::driveSound() {
  eng::AudioSource* s = engineSound.get();
  if (!s) return;
  if (!engineRunning) {
    if (s->isPlaying()) s->Stop();
    return;
  }
  s->loop = true;
  s->setVolume(engineSoundVolume());
  s->setPitch(minEngineSoundPitch +
              (maxEngineSoundPitch - minEngineSoundPitch) * engineSoundPitch());
  if (!s->isPlaying()) s->Play();
}

void VehicleController::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("canControl", canControl);
  r.field("engineRunning", engineRunning);
  r.field("maxEngineSoundVolume", maxEngineSoundVolume);
  r.field("minEngineSoundVolume", minEngineSoundVolume);
  r.field("soundSwitchKey", soundSwitchKey);
  r.field("mass", tuning.mass);
  r.field("topSpeedKmh", tuning.topSpeedKmh);
  r.prop("speed", [this] { return eng::Value(static_cast<double>(speed())); });
  r.prop("hornCount", [this] { return eng::Value(hornCount_); });
  r.op("Horn", [this] { Horn(); });
  r.op("KillEngine", [this] { KillEngine(); });
  r.op("StartEngine", [this] { StartEngine(); });
}

}  // namespace veh
