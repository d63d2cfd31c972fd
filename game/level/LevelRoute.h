#pragma once
// The level's route as the HUD's guide reads it (game::guide::RouteSource): the route
// holder's marker lists and the rules' door and animal spot.

namespace game {

// Hands the HUD the level's route source; the route holder and the rules call it when they
// start, so any scene with either shows its route.
void offerRouteToHud();

}  // namespace game
