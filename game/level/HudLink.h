#pragma once
// The level rules reach the HUD as the game always has: the scene object named DriveCanvas
// and the UIControler on it. A scene without one is an error line naming the caller; the
// rule that wanted the HUD skips that step and the level goes on.

#include <memory>
#include <string_view>

#include "game/hud/UIControler.h"

namespace game {

std::shared_ptr<UIControler> driveCanvasHud(std::string_view who);

}  // namespace game
