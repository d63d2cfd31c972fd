#pragma once
// The fixture's bodies, trigger volumes and vehicle camera, kept in one place.

#include <memory>

#include "engine/core/GameObject.h"

namespace leveltest {

// A carrier's rigid body, which the rules hold still now and then.
void addBody(const std::shared_ptr<eng::GameObject>& carrier);
// A trigger volume on the object.
void addTriggerVolume(const std::shared_ptr<eng::GameObject>& volume);
// The vehicle package's camera component.
void addVehicleCamera(const std::shared_ptr<eng::GameObject>& camera);

bool isKinematic(const std::shared_ptr<eng::GameObject>& carrier);
// What the vehicle camera on `camera` follows (null when nothing).
eng::GameObject* cameraTarget(const std::shared_ptr<eng::GameObject>& camera);

}  // namespace leveltest
