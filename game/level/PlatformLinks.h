#pragma once
// Where the level rules touch the platform below them: the physics events' other side, the
// carrier's rigid body, the vehicle camera and the walking controller. Each call checks
// that its counterpart is there; one that is missing is an error line naming the caller.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The object of the trigger volume (or solid) a physics event reports.
eng::GameObject& volumeOf(eng::Collider& other);
eng::GameObject& objectOf(eng::Collision& collision);

// Makes the carrier's rigid body kinematic (held still) or dynamic again.
void setKinematic(eng::GameObject& carrier, bool kinematic, std::string_view who);

// Points the vehicle camera (the camera component on DriveCamera) at the truck (the one
// active object tagged "truck").
void pointVehicleCameraAtTruck(std::string_view who);

// Disables the carrier's walking controller, so the character stays where the rules put it.
void disableWalkingController(eng::GameObject& carrier, std::string_view who);

}  // namespace game
