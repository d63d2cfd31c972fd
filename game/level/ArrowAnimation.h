#pragma once
// Scrolls a direction arrow's texture so the arrow seems to flow: one texture width every
// 3 s of game time, towards the texture's negative horizontal axis; still while paused.

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class ArrowAnimation : public eng::Behaviour {
 public:
  eng::Ref<eng::MeshRenderer> thisRenderer;
  glm::vec2 increment{0.0f, 0.0f};

  static constexpr double kSecondsPerTextureWidth = 3.0;

  void Update() override;
  void reflect(eng::Reflector& r) override;

 private:
  bool reported_ = false;
};

}  // namespace game
