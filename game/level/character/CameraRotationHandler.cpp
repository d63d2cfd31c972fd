/*
 * Turns a camera pivot towards a target orientation that is itself turned by dragging or, when
 * idle, at a steady rate. Each frame the pivot follows first and the pointer is read afterwards,
 * so the pivot follows the target as the previous frame left it.
 */
#include "game/level/character/CameraRotationHandler.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Pixels of horizontal drag per degree of turn.
constexpr float kPixelsPerDegree = 5.0f;

// Multiplying the turn on the right applies it about the object's own up axis; on the left it
// would be about the parent or world axis.
void turnAboutOwnUp(eng::GameObject& obj, float degrees) {
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
  obj.transform().setRotation(obj.transform().rotation() * turn);
}
}  // namespace

void CameraRotationHandler::Update() {
  auto pivot = cameraParentPivot.lock();
  auto target = targetObject.lock();
  if (!pivot || !target) {
    if (!missingReported_) {
      eng::Log::error(gameObject().path() + ": CameraRotationHandler." +
                      (pivot ? "targetObject" : "cameraParentPivot") + " is not set");
    }
    missingReported_ = true;
    return;
  }
  const float dt = static_cast<float>(eng::Time::deltaTime());
  // At speed 10 and a 0.02 s frame the pivot covers 0.2 of the remaining turn. The clamp keeps a
  // long frame from overshooting the target.
  const float follow = std::clamp(cameraSpeed * dt, 0.0f, 1.0f);
  pivot->transform().setRotation(
      glm::slerp(pivot->transform().rotation(), target->transform().rotation(), follow));

  const auto& pointer = eng::Runtime::current().input().pointer();
  const glm::vec3 at(pointer.position, 0.0f);
  if (pointer.pressed) {
    prevPos = at;  // the first frame of a touch has no movement yet
  } else if (pointer.held) {
    // Moving from x = 100 to x = 150 turns the target by 50 / 5 = 10 degrees.
    turnAboutOwnUp(*target, (at.x - prevPos.x) / kPixelsPerDegree);
    prevPos = at;
  } else {
    turnAboutOwnUp(*target, cameraSpeed * dt);
  }
}

void CameraRotationHandler::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("cameraParentPivot", cameraParentPivot);
  r.field("targetObject", targetObject);
  r.field("cameraSpeed", cameraSpeed);
  r.field("prevPos", prevPos);
}

}  // namespace game
