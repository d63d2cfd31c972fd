/*
 * Wraps the physics and vehicle camera components behind plain functions, so the fixture and the
 * tests can attach and query them through a game object alone.
 */
#include "FixturePhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/VehicleCamera.h"

namespace leveltest {

void addBody(const std::shared_ptr<eng::GameObject>& carrier) {
  // No ground in the fixture: carriers float where the rules put them.
  auto body = carrier->AddComponent<eng::Rigidbody>();
  body->setUseGravity(false);
  carrier->AddComponent<eng::BoxCollider>();
}

void addTriggerVolume(const std::shared_ptr<eng::GameObject>& volume) {
  volume->AddComponent<eng::BoxCollider>()->setIsTrigger(true);
}

void addVehicleCamera(const std::shared_ptr<eng::GameObject>& camera) {
  camera->AddComponent<veh::VehicleCamera>();
}

// False also when the carrier has no rigid body, so a false result does not prove there is one
// that moves.
bool isKinematic(const std::shared_ptr<eng::GameObject>& carrier) {
  auto body = carrier->GetComponent<eng::Rigidbody>();
  return body && body->isKinematic();
}

eng::GameObject* cameraTarget(const std::shared_ptr<eng::GameObject>& camera) {
  auto cam = camera->GetComponent<veh::VehicleCamera>();
  return cam ? cam->target() : nullptr;
}

}  // namespace leveltest
