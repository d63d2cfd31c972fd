#pragma once
// What guides the driver on top of the level's own HUD: the speedometer, the edge arrow to
// the route's shown marker, the small map (a tap pauses and opens the full map) and, on the
// pause panel, the mark on the steering scheme in use with the sound and music switches.
//
// Where they sit, in canvas units of the 1920 x 1080 reference (the canvas widens on longer
// phones and grows taller at 4:3), clear of the top banner at the top right (at most 180
// tall), of the rectangle banner's corner at the bottom left and of the driving controls:
//   speedometer  bottom right, centre 640 left of and 110 up from the corner, 300 x 150
//                (left of the brake pedal, right of the rectangle banner even at 4:3);
//   small map    top right, centre 200 left of and 400 down from the corner, 320 x 320
//                (below the top banner, above the handbrake);
//   edge arrow   150 x 150 with its distance beneath, centred on the ellipse inscribed in a
//                frame 430 in from the sides, 310 from the top and 270 from the bottom, so
//                it keeps out of the corners.

#include <memory>

#include "engine/core/GameObject.h"
#include "game/hud/Minimap.h"
#include "game/hud/UIControler.h"

namespace scenes::gp {

void buildSpeedometer(eng::GameObject& canvas);
void buildEdgeArrow(eng::GameObject& canvas);
// The small map, under the panels; it returns the farm's plan for the full map.
std::shared_ptr<const game::MapGeometry> buildMinimap(
    eng::GameObject& canvas, const std::shared_ptr<game::UIControler>& hud);
// On the pause panel's card "Card", over everything else on it; Map_Button opens it too.
void buildFullMap(eng::GameObject& pauseCard, std::shared_ptr<const game::MapGeometry> plan);
void buildPauseExtras(eng::GameObject& pauseCard);

}  // namespace scenes::gp
