#pragma once
// Turns a camera towards whichever of its candidate targets is active (a cut-scene truck of
// the chosen truck, a cut-scene driver), after everything has moved this frame. With
// `follow`, the camera also keeps its offset from the target as the target moves.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace scenes::gp {

class LookAtTarget : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> targets;  // the first active one is looked at
  glm::vec3 lookOffset{0.0f, 1.2f, 0.0f};          // above the target's origin
  float turnRate = 6.0f;                           // 1/s; 0 snaps

  void OnEnable() override;
  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

 private:
  eng::GameObject* current() const;
  void aim(float dt);
};

}  // namespace scenes::gp
