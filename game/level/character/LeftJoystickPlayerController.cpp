/*
 * Turns stick or key input into walking by setting the transform directly each physics step. A
 * step reads the input, shapes it, moves along the current heading, and turns that heading towards
 * the yaw of MouseOrbitImproved. The animator flag follows whether there is input, and footsteps
 * depend on the mode and level read once in Start. Missing references are logged.
 */
#include "game/level/character/LeftJoystickPlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/character/MouseOrbitImproved.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
// Animal level 4 starts in the truck with the hens: nobody walks to a pen there.
constexpr int kHensLevel = 4;
}  // namespace

void LeftJoystickPlayerController::Start() {
  mode = prefs().getInt(keys::Mode);
  level = prefs().getInt(keys::levelno);
  auto body = gameObject().GetComponent<eng::Rigidbody>();
  if (!body) {
    eng::Log::error("A RigidBody component is required on this game object.");
  } else {
    rigidBody = body;
  }
  // A missing stick does not stop the controller: input() then falls through to the key axes.
  if (!leftJoystick) eng::Log::error("The left joystick is not attached.");
  if (!rotationTarget) eng::Log::error("The target rotation game object is not attached.");
}

// Equal to scaling each axis by its share of the push's length. A straight push (1, 0) stays 1,
// while a full diagonal (0.707, 0.707) becomes (0.5, 0.5), a length of about 0.707.
glm::vec3 LeftJoystickPlayerController::ShapeInput(glm::vec2 in) {
  const float theta = std::atan2(in.y, in.x);
  return {in.x * std::abs(std::cos(theta)), 0.0f, in.y * std::abs(std::sin(theta))};
}

glm::vec2 LeftJoystickPlayerController::input() const {
  // The stick already carries the scripted stick axes; keys count only while it is idle.
  glm::vec2 in(0.0f);
  if (auto* stick = leftJoystick.get()) in = stick->Direction();
  if (in != glm::vec2(0.0f)) return in;
  const auto& axes = eng::Runtime::current().input();
  in = {keyboardHorizontal.empty() ? 0.0f : axes.getAxis(keyboardHorizontal),
        keyboardVertical.empty() ? 0.0f : axes.getAxis(keyboardVertical)};
  // Two keys together give (1, 1) with length 1.414, which is cut to (0.707, 0.707); shorter input
  // keeps its strength.
  const float length = std::hypot(in.x, in.y);
  return length > 1.0f ? in / length : in;
}

void LeftJoystickPlayerController::FixedUpdate() {
  const glm::vec2 in = input();
  if (in == glm::vec2(0.0f)) {
    leftJoystickInput = glm::vec3(0.0f);
    if (auto* anim = animator.get()) anim->SetBool(anim::IsRuning, false);
    return;
  }
  // Computed before face() changes the rotation, so this step goes along the heading the previous
  // step left.
  leftJoystickInput = transform().rotation() * ShapeInput(in) * moveSpeed;
  face();
  if (auto* anim = animator.get()) {
    anim->SetBool(anim::IsRuning, true);
    footsteps();
  }
  const float dt = static_cast<float>(eng::Time::deltaTime());
  // With moveSpeed 0.2 a full forward push moves 0.2 * 0.2 = 0.04 units per second; doubling
  // moveSpeed makes the walk four times as fast.
  transform().setPosition(transform().position() + leftJoystickInput * dt * moveSpeed);
}

void LeftJoystickPlayerController::face() {
  auto* orbit = MouseOrbitImproved::instance.get();
  if (!orbit) {
    if (!orbitMissingReported_) {
      eng::Log::error(gameObject().path() +
                      ": LeftJoystickPlayerController has no orbit camera to face");
    }
    orbitMissingReported_ = true;
    return;
  }
  // A 0.02 s step closes a tenth of the gap to the camera's yaw. Neither angle is wrapped at 360,
  // so the difference does not jump when the camera passes a full circle.
  const float t = std::clamp(5.0f * static_cast<float>(eng::Time::deltaTime()), 0.0f, 1.0f);
  tempRotation += (orbit->x - tempRotation) * t;
  transform().setRotation(eng::eulerDegrees({0.0f, tempRotation, 0.0f}));
}

void LeftJoystickPlayerController::footsteps() {
  if (mode != kAnimalMode || level == kHensLevel) return;
  auto* source = aniwalk.get();
  if (!source) {
    if (!footstepsMissingReported_) {
      eng::Log::error(gameObject().path() + ": LeftJoystickPlayerController.aniwalk is not set");
    }
    footstepsMissingReported_ = true;
    return;
  }
  // Called on each moving step, so a new clip starts only once the last has ended; otherwise the
  // steps would pile up.
  if (!source->isPlaying()) source->PlayOneShot(aniwalkclip);
}

void LeftJoystickPlayerController::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("leftJoystick", leftJoystick);
  r.field("rotationTarget", rotationTarget);
  r.field("moveSpeed", moveSpeed);
  r.field("animator", animator);
  r.field("leftJoystickInput", leftJoystickInput);
  r.field("rigidBody", rigidBody);
  r.field("tempRotation", tempRotation);
  r.field("mode", mode);
  r.field("level", level);
  r.field("aniwalk", aniwalk);
  r.field("aniwalkclip", aniwalkclip);
  r.field("keyboardHorizontal", keyboardHorizontal);
  r.field("keyboardVertical", keyboardVertical);
}

}  // namespace game
