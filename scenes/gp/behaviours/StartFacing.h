#pragma once
// Starts a walking character looking the way its start marker faces: on the first frame after
// the set-up has put the character on its marker, the orbit camera is swung behind it and the
// walking controller takes the marker's heading, so the first push forward walks on along it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/level/character/MouseOrbitImproved.h"

namespace scenes::gp {

class StartFacing : public eng::Behaviour {
 public:
  eng::Ref<game::MouseOrbitImproved> orbit;
  eng::Ref<game::LeftJoystickPlayerController> walker;
  float pitch = 18.0f;  // degrees the camera looks down at the start

  void Update() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace scenes::gp
