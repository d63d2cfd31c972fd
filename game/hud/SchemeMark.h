#pragma once
// Marks, on the pause panel, the steering scheme the truck is steered with now: one mark
// per scheme button, shown for the scheme in use.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SchemeMark : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> tiltMark, wheelMark, arrowMark;

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace game
