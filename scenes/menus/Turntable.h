#pragma once
// Turns its object about the vertical axis: the showroom stand and the menu's parked truck.

#include "engine/core/Behaviour.h"

namespace scenes {

class Turntable : public eng::Behaviour {
 public:
  float degreesPerSecond = 20.0f;

  void Update() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace scenes
