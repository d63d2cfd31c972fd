#pragma once
// The sunny farm behind the menu screens: camera, sun, meadow, a red barn, a silo, a fence
// and trees. `focus` is where the camera looks (the stand or the parked truck).

#include <glm/vec3.hpp>

#include "engine/core/Scene.h"

namespace scenes {

struct BackdropView {
  glm::vec3 camera{0.0f, 4.0f, 12.0f};
  glm::vec3 focus{0.0f, 1.2f, 0.0f};
  float fieldOfView = 45.0f;
};

void buildMenuBackdrop(eng::Scene& s, const BackdropView& view = {});

}  // namespace scenes
