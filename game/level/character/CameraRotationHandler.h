#pragma once
// Turns a camera around its subject by a horizontal finger drag: the drag turns a target
// orientation (5 pixels to the right turn it 1 degree) and the pivot carrying the camera
// follows the target smoothly. Untouched, the target keeps turning slowly on its own.

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class CameraRotationHandler : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> cameraParentPivot;  // carries the camera
  eng::Ref<eng::GameObject> targetObject;       // the orientation the drag turns
  // The pivot's follow rate and the idle turn in degrees per second.
  float cameraSpeed = 0.0f;
  glm::vec3 prevPos{0.0f};  // pointer position (pixels) at the previous frame of the drag

  void Update() override;
  void reflect(eng::Reflector& r) override;

 private:
  bool missingReported_ = false;
};

}  // namespace game
