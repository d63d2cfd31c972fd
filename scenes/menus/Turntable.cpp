/*
 * Scales the turn by frame time, so the speed holds at any frame rate: 20 degrees per second is 18
 * seconds a turn.
 */
#include "scenes/menus/Turntable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace scenes {

void Turntable::Update() {
  const float step = degreesPerSecond * static_cast<float>(eng::Time::deltaTime());
  transform().rotateAround({0.0f, 1.0f, 0.0f}, step);
}

void Turntable::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("degreesPerSecond", degreesPerSecond);
}

}  // namespace scenes
