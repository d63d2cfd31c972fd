#pragma once
// The speed readout: while the truck is driven, its speed in km/h as a number over a bar
// that fills towards the truck's top speed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

namespace game {

class Speedometer : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> dial;  // shown while driving
  eng::Ref<eng::Text> speedText;
  eng::Ref<eng::Image> bar;

  int shownKmh() const { return shown_; }

  void LateUpdate() override;

 private:
  int shown_ = 0;
};

}  // namespace game
