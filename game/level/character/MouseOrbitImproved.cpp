/*
 * Keeps a camera on a sphere around its target, using a yaw and a pitch that LateUpdate
 * accumulates from the drag area or the input axes. Start takes both angles from the camera's
 * placed rotation, so the view does not jump when the orbit begins. It also registers the static
 * instance, whose yaw LeftJoystickPlayerController reads as the heading to turn to; without an
 * instance that controller does not turn.
 */
#include "game/level/character/MouseOrbitImproved.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "game/level/SceneOps.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
const eng::StaticField reg_instance("MouseOrbitImproved", "instance", MouseOrbitImproved::instance);

constexpr char kHorizontal[] = "Horizontal";
constexpr char kVertical[] = "Vertical";

// Editors show angles in 0..360: a camera tilted up by 10 degrees reads 350 there, and the
// pitch clamp would snap that to the highest limit, staring at the ground on the first
// frame. The pitch is taken signed instead.
float signedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
}  // namespace

// With limits -20 and 80, an angle of 370 wraps to 10 and is kept, while 95 is held at 80.
float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void MouseOrbitImproved::Start() {
  instance = std::static_pointer_cast<MouseOrbitImproved>(shared_from_this());
  const glm::vec3 angles = transform().eulerAngles();
  x = angles.y;
  y = signedDegrees(angles.x);
  rigidbody = gameObject().GetComponent<eng::Rigidbody>();
  if (auto body = rigidbody.lock()) {
    // Added to the constraints already set, so those survive. Without it, physics could turn the
    // body against the rotation set in LateUpdate.
    body->setConstraints(body->constraints() | eng::RigidbodyConstraints::FreezeRotation);
  }
}

float MouseOrbitImproved::horizontalAxis() const {
  if (auto drag = dragInput.lock()) return drag->Horizontal();
  return eng::Runtime::current().input().getAxis(kHorizontal);
}

float MouseOrbitImproved::verticalAxis() const {
  if (auto drag = dragInput.lock()) return drag->Vertical();
  return eng::Runtime::current().input().getAxis(kVertical);
}

void MouseOrbitImproved::LateUpdate() {
  // Without a target the angles stay as they are, so drags made meanwhile have no later effect.
  auto circled = target.lock();
  if (!circled) return;
  // With the default speeds and distance, an axis value of 1 turns the yaw by 120 * 5 * 0.02 = 12
  // degrees and the pitch by 120 * 0.02 = 2.4. The yaw is left unwrapped, which keeps it
  // continuous for the controller following it.
  x += horizontalAxis() * xSpeed * distance * 0.02f;
  y -= verticalAxis() * ySpeed * 0.02f;
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  const glm::quat rotation = eng::eulerDegrees({y, x, 0.0f});
  // At yaw and pitch 0 the camera stands 5 units towards negative z from the target with the
  // default distance.
  const glm::vec3 position =
      circled->transform().position() + rotation * glm::vec3(0, 0, -distance);
  transform().setRotation(rotation);
  transform().setPosition(position);
}

void MouseOrbitImproved::Camposition() {
  // If no such object is found, the present target is kept.
  if (auto menPos = findTagged(tags::MenPos, "MouseOrbitImproved.Camposition")) target = menPos;
}

void MouseOrbitImproved::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("target", target);
  r.field("distance", distance);
  r.field("xSpeed", xSpeed);
  r.field("ySpeed", ySpeed);
  r.field("yMinLimit", yMinLimit);
  r.field("yMaxLimit", yMaxLimit);
  r.field("distanceMin", distanceMin);
  r.field("distanceMax", distanceMax);
  r.field("rigidbody", rigidbody);
  r.field("x", x);
  r.field("y", y);
  r.field("dragInput", dragInput);
  r.prop("GetX", [this] { return eng::Value(static_cast<double>(GetX())); });
  r.prop("GetY", [this] { return eng::Value(static_cast<double>(GetY())); });
  r.op("Camposition", [this] { Camposition(); });
}

}  // namespace game
