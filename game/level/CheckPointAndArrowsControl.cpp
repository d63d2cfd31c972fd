/*
 * Publishes the started route holder as instance and then offers the route to the HUD, whose
 * source looks that instance up at each query, so a holder that starts later replaces the earlier
 * one.
 */
#include "game/level/CheckPointAndArrowsControl.h"

#include "engine/core/Statics.h"
#include "game/level/LevelRoute.h"

namespace game {

namespace {
const eng::StaticField reg_instance("CheckPointAndArrowsControl", "instance",
                                    CheckPointAndArrowsControl::instance);
}  // namespace

void CheckPointAndArrowsControl::Start() {
  instance = std::static_pointer_cast<CheckPointAndArrowsControl>(shared_from_this());
  offerRouteToHud();
}

void CheckPointAndArrowsControl::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("directionArrows", directionArrows);
  r.field("chkPointsAndFP1", chkPointsAndFP1);
  r.field("chkPointsAndFP2", chkPointsAndFP2);
}

}  // namespace game
