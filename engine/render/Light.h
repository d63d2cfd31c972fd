#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A directional light: it shines along its object's forward.
class Light : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::Soft;

  static Light* sun();  // the first enabled light
  void OnEnable() override;
  void OnDisable() override;
  void reflect(Reflector& r) override;

 private:
  static std::vector<Light*>& live();
};

}  // namespace eng
