#pragma once
// What the Milk trailer cut scene needs at hand: per Milk level the waypoint route to the
// tanker and the cut-scene camera, per truck the cut-scene truck that drives it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class CutSceneWork : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> wayPointsLevelWise;
  std::vector<eng::Ref<eng::GameObject>> camAttachTrailers;
  std::vector<eng::Ref<eng::GameObject>> dummyTruckMilkMode;

  // Set when it starts: nothing may use it while the scene's objects are still starting.
  static inline eng::Ref<CutSceneWork> instance;

  void Start() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace game
