#pragma once
// Keeps an effect or a camera rig with the player's truck: the one active object tagged
// "truck". On enable it jumps there; with `everyFrame` it stays there. With no truck it
// stays where it is and says so once.

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace scenes::gp {

class FollowActiveTruck : public eng::Behaviour {
 public:
  glm::vec3 offset{0.0f, 1.5f, 0.0f};  // world offset from the truck's origin
  bool everyFrame = false;
  bool takeHeading = false;  // also turn to the truck's heading (yaw only)

  void OnEnable() override;
  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

 private:
  bool follow();
  bool reported_ = false;
  eng::Ref<eng::GameObject> truck_;
};

}  // namespace scenes::gp
