/*
 * Looks the HUD up afresh at each call and returns null when the canvas or its UIControler is
 * missing, so callers must test the result.
 */
#include "game/level/HudLink.h"

#include <string>

#include "engine/core/Log.h"
#include "game/level/SceneOps.h"
#include "game/state/SceneVocabulary.h"

namespace game {

std::shared_ptr<UIControler> driveCanvasHud(std::string_view who) {
  auto canvas = findNamed(names::DriveCanvas, who);
  if (!canvas) return nullptr;
  auto hud = canvas->GetComponent<UIControler>();
  if (!hud) eng::Log::error(std::string(who) + ": DriveCanvas carries no UIControler");
  return hud;
}

}  // namespace game
