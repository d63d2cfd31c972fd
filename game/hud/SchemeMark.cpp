/*
 * Keeps the pause panel's steering marks in step with the current control scheme.
 */
#include "game/hud/SchemeMark.h"

#include "vehicle/ControlScheme.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& mark, bool on) {
  // This runs every frame, so SetActive is called only on a change.
  if (auto m = mark.lock(); m && m->activeSelf() != on) m->SetActive(on);
}
}  // namespace

void SchemeMark::LateUpdate() {
  const veh::Steering s = veh::ControlScheme::current().steering();
  show(tiltMark, s == veh::Steering::Tilt);
  show(wheelMark, s == veh::Steering::Wheel);
  show(arrowMark, s == veh::Steering::Buttons);
}

}  // namespace game
