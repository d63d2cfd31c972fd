#pragma once
// Opens an animated gate while its carrier stands in the gate's "DoorEntrance" volume and
// closes it when the carrier leaves, with the HUD's gate sound once per stay.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class TriggerController : public eng::Behaviour {
 public:
  // The gate sound has played during the current stay. Kept by the carrier, not the door:
  // leaving any door re-arms it for every door.
  bool doorSoundOneTime = false;

  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void reflect(eng::Reflector& r) override;

 private:
  void setDoorOpen(eng::GameObject& volume, bool open);
  void playGateSound();
};

}  // namespace game
