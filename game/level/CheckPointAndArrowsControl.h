#pragma once
// The route holder of one level root: its three direction arrows (before boarding, first
// route, second route) and its two marker lists in driving order, each ending with the
// route's end (normally its bay). Only the chosen level's root is active, so only its
// holder starts and registers.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class CheckPointAndArrowsControl : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> directionArrows;
  std::vector<eng::Ref<eng::GameObject>> chkPointsAndFP1;
  std::vector<eng::Ref<eng::GameObject>> chkPointsAndFP2;

  static inline eng::Ref<CheckPointAndArrowsControl> instance;

  void Start() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace game
