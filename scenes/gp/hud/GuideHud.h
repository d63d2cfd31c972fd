#pragma once
// What guides the driver on top of the level's own HUD: the speedometer, the edge arrow to
// the route's shown marker, the small map (a tap pauses and opens the full map) and, on the
// pause panel, the mark on the steering scheme in use with the sound and music switches.
//
// Where they sit, in canvas units, from the parts of the screen the banners leave free
// (LayoutSafeArea.h), clear of both banners and of the driving and walking controls at phone
// and tablet shapes:
//   speedometer  in the top-left zone under the countdown, 300 x 150;
//   small map    at the top right of the content zone, under the notice strip and the
//                Animal parking bar, above the handbrake, 280 x 280;
//   edge arrow   150 x 150 with its distance beneath, centred on the ellipse inscribed in a
//                frame inside the content zone (EdgeArrow::inset): left of the camera and
//                horn buttons and the small map, above the controls, below the notice
//                strip; drawn under the parking bar.

#include <memory>

#include "engine/core/GameObject.h"
#include "game/hud/Minimap.h"
#include "game/hud/UIControler.h"

namespace scenes::gp {

void buildSpeedometer(eng::GameObject& canvas);
// `zone`: a content zone on the canvas (layout::safeArea), shared with the small map.
void buildEdgeArrow(eng::GameObject& canvas, eng::GameObject& zone);
// The small map, under the panels; it returns the farm's plan for the full map.
std::shared_ptr<const game::MapGeometry> buildMinimap(
    eng::GameObject& zone, const std::shared_ptr<game::UIControler>& hud);
// "FullMap" over the whole of the pause panel's content zone `pauseZone`, the card
// included; the card's Map_Button opens it.
void buildFullMap(eng::GameObject& pauseZone, eng::GameObject& pauseCard,
                  std::shared_ptr<const game::MapGeometry> plan);
// The scheme marks and the sound and music switches on the pause card; the switches sit in
// a row under the card's buttons, Map_Button (buildFullMap) between them.
void buildPauseExtras(eng::GameObject& pauseCard);

}  // namespace scenes::gp
