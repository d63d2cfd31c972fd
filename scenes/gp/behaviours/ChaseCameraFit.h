#pragma once
// Sets the chase camera's distance and height for the truck it follows: a big truck needs the
// camera further back and higher than a pickup, and a truck towing the tanker further still,
// so the view clears the trailer; and the cab view's eye sits at its windscreen. Each truck's
// figures come from its data.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace scenes::gp {

class ChaseCameraFit : public eng::Behaviour {
 public:
  struct Fit {
    eng::Ref<eng::GameObject> truck;
    eng::Ref<eng::GameObject> tanker;  // while shown, the camera stands further back
    float distance = 10.0f;
    float height = 3.8f;
    glm::vec3 cabEye{0.0f, 1.8f, 1.5f};  // from the truck's origin
  };
  std::vector<Fit> fits;
  float towingDistance = 9.0f;  // added while the tanker is on
  float towingHeight = 2.2f;

  void LateUpdate() override;
};

}  // namespace scenes::gp
