#include "game/ads/AutoHidePanel.h"

#include "engine/core/GameObject.h"

namespace game {

void AutoHidePanel::OnEnable() { StartCoroutine(HideLater(seconds)); }

eng::Co AutoHidePanel::HideLater(float afterSec) {
  // Real time: the panel also goes away over a paused level.
  co_await eng::WaitRealtime(afterSec);
  gameObject().SetActive(false);
}

void AutoHidePanel::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("seconds", seconds);
}

}  // namespace game
