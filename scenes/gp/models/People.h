#pragma once
// Low-poly people: the milk driver, the farmer, the cut-scene drivers. The model stands on the
// ground at its holder's origin, facing +Z, about 1.85 m tall.

#include <string>

#include "scenes/gp/Shapes.h"

namespace scenes::gp::models {

struct PersonLook {
  glm::vec4 shirt{0.2f, 0.5f, 0.9f, 1.0f};
  glm::vec4 trousers{0.25f, 0.3f, 0.5f, 1.0f};
  glm::vec4 skin{0.96f, 0.78f, 0.62f, 1.0f};
  glm::vec4 hat{0.92f, 0.8f, 0.45f, 1.0f};
  bool strawHat = true;  // else a cap
};

GO person(eng::GameObject& parent, const std::string& name, const PersonLook& look,
          glm::vec3 pos = {0, 0, 0}, float yawDeg = 0.0f);

}  // namespace scenes::gp::models
