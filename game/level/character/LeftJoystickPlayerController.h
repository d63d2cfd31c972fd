#pragma once
// Walks a character by the on-screen joystick: the push moves it relative to the way it
// faces, and it keeps turning towards the orbit camera's yaw, so pushing forward walks away
// from the camera. Drives the run animation and, in Animal levels 0 to 3, the footsteps.
// The level rules stop a character by disabling this controller.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"

namespace game {

class LeftJoystickPlayerController : public eng::Behaviour {
 public:
  eng::Ref<eng::Joystick> leftJoystick;
  eng::Ref<eng::GameObject> rotationTarget;  // must be set; checked at start only
  float moveSpeed = 0.2f;                    // enters the step twice, see FixedUpdate
  eng::Ref<eng::Animator> animator;
  glm::vec3 leftJoystickInput{0.0f};  // the movement of the current physics step
  eng::Ref<eng::Rigidbody> rigidBody;
  float tempRotation = 0.0f;  // current heading, degrees about the vertical axis
  int mode = 0;
  int level = 0;
  eng::Ref<eng::AudioSource> aniwalk;
  std::string aniwalkclip;  // a clip of the clip library

  // Keys reach the game as these input axes; they walk the character while the stick is
  // left alone.
  std::string keyboardHorizontal = "Horizontal";
  std::string keyboardVertical = "Vertical";

  void Start() override;
  void FixedUpdate() override;
  void reflect(eng::Reflector& r) override;

  // The shortened push: (x |cos t|, 0, y |sin t|) for t = atan2(y, x); diagonals shrink.
  static glm::vec3 ShapeInput(glm::vec2 input);

 private:
  glm::vec2 input() const;
  void face();
  void footsteps();

  bool orbitMissingReported_ = false;
  bool footstepsMissingReported_ = false;
};

}  // namespace game
