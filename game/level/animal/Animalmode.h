#pragma once
// Puts the walking character of an Animal level on its start marker when the level starts.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class Animalmode : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> player_position;  // the object tagged "Players", found at start
  eng::Ref<eng::GameObject> player_pos_obj;   // the marker named "startpos", found at start

  void Start() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace game
