/*
 * Connects the level rules to the physics, camera and walking components of the engine. The event
 * helpers unwrap the object on the other side of a trigger or collision, while the others find a
 * component and change one setting on it. Nothing is cached, so each call searches again and a
 * missing component ends it with an error line and no change.
 */
#include "game/level/PlatformLinks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/SceneOps.h"
#include "game/state/SceneVocabulary.h"
#include "vehicle/VehicleCamera.h"

namespace game {

eng::GameObject& volumeOf(eng::Collider& other) { return other.gameObject(); }

eng::GameObject& objectOf(eng::Collision& collision) { return collision.gameObject(); }

void setKinematic(eng::GameObject& carrier, bool kinematic, std::string_view who) {
  auto body = carrier.GetComponent<eng::Rigidbody>();
  if (!body) {
    eng::Log::error(std::string(who) + ": no Rigidbody to hold still");
    return;
  }
  body->setIsKinematic(kinematic);
}

void pointVehicleCameraAtTruck(std::string_view who) {
  auto cameraObject = findNamed(names::DriveCamera, who);
  auto truck = findTagged(tags::truck, who);
  // No message here, since the two lookups have already logged whichever object is missing.
  if (!cameraObject || !truck) return;
  auto camera = cameraObject->GetComponent<veh::VehicleCamera>();
  if (!camera) {
    eng::Log::error(std::string(who) + ": DriveCamera carries no vehicle camera");
    return;
  }
  camera->SetTarget(*truck);
}

void disableWalkingController(eng::GameObject& carrier, std::string_view who) {
  // Looked up by name: the walking controller lives with the walking and camera code, which
  // builds on this layer rather than below it.
  auto controller = std::dynamic_pointer_cast<eng::Behaviour>(
      carrier.componentByTypeName("LeftJoystickPlayerController"));
  // The cast also gives null when the component found is not a Behaviour, so both cases end here.
  if (!controller) {
    eng::Log::error(std::string(who) + ": no LeftJoystickPlayerController to stop");
    return;
  }
  controller->setEnabled(false);
}

}  // namespace game
