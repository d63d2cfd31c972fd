#pragma once
// Puts its object away a few real seconds after it is shown: the presenter's loading panel,
// which nothing else hides.

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace game {

class AutoHidePanel : public eng::Behaviour {
 public:
  float seconds = 3.0f;

  void OnEnable() override;
  void reflect(eng::Reflector& r) override;

 private:
  eng::Co HideLater(float afterSec);
};

}  // namespace game
