#pragma once
// Starts the ad mediation service when its object is created (the splash, at launch).
// Creating it again is harmless: the service starts once per process.

#include "engine/core/Behaviour.h"

namespace game {

class InitializeAds : public eng::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
