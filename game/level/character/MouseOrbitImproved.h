#pragma once
// The orbit camera of the walking character: circles its target at a fixed distance, turned
// by the touch-drag area's two axes, after every other per-frame step so it sees the target
// where it ended up this frame. The walking controllers face the way it looks (its yaw `x`).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TouchDragInput.h"

namespace game {

class MouseOrbitImproved : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> target;  // the object circled
  float distance = 5.0f;
  float xSpeed = 120.0f;
  float ySpeed = 120.0f;
  float yMinLimit = -20.0f;  // lowest pitch, degrees
  float yMaxLimit = 80.0f;   // highest pitch, degrees
  // Declared limits only: the camera keeps whatever distance the scene gives it.
  float distanceMin = 0.5f;
  float distanceMax = 15.0f;
  eng::Ref<eng::Rigidbody> rigidbody;  // the camera's own body, if any; found at start

  // The orbit camera, registered when it starts; the walking controllers read its yaw.
  static inline eng::Ref<MouseOrbitImproved> instance;

  float x = 0.0f;  // yaw, degrees
  float y = 0.0f;  // pitch, degrees

  // The drag area whose "Horizontal" and "Vertical" axes turn the camera. Read directly, so
  // keys fed into the input axes of the same names walk the character without also
  // swinging the camera. Unset: the input axes "Horizontal" and "Vertical" are read.
  eng::Ref<eng::TouchDragInput> dragInput;

  float GetX() const { return x; }
  float GetY() const { return y; }
  // Circles the object tagged "MenPos" from now on.
  void Camposition();

  void Start() override;
  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

  // Wraps a pitch once into -360..360 and holds it within min..max.
  static float ClampAngle(float angle, float min, float max);

 private:
  float horizontalAxis() const;
  float verticalAxis() const;
};

}  // namespace game
