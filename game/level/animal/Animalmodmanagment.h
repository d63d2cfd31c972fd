#pragma once
// A second set of trigger rules for a walking carrier of Animal mode: at a truck door it
// hands over to the truck at once (no cut scene, no route), at a stop point it stops the
// farmer "animalmanager", and at the second stop trigger it freezes the carrier for good.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class Animalmodmanagment : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Truckpos;  // the truck (tagged "truck"), found on boarding
  eng::Ref<eng::GameObject> truckpos;  // the marker named "truckpos", found on boarding
  eng::Ref<eng::GameObject> Men;       // hidden on boarding
  eng::Ref<eng::Animator> ani;         // the carrier's animator
  eng::Ref<eng::GameObject> vehicleCam;
  eng::Ref<eng::GameObject> ChracterCam;
  eng::Ref<eng::GameObject> Leftjoystick;
  eng::Ref<eng::GameObject> Controlsbutton;  // shown on boarding, hidden at "park2"

  void OnTriggerEnter(eng::Collider& other) override;
  void reflect(eng::Reflector& r) override;

 private:
  void board(eng::GameObject& volume);
  void stopAtMenstop();
  void freeze(eng::GameObject& volume);
};

}  // namespace game
