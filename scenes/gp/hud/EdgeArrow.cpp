/*
 * Builds an arrow pointer with a distance label inside it and hands both, with the canvas
 * component, to one game::EdgeArrow placed on a holder that fills the zone.
 */
#include "game/hud/EdgeArrow.h"

#include "scenes/gp/hud/GuideHud.h"
#include "scenes/gp/hud/HudWidgets.h"

namespace scenes::gp {

using namespace hudui;

void buildEdgeArrow(eng::GameObject& canvas, eng::GameObject& zone) {
  GO holder = fill(zone, "EdgeArrow");
  auto guide = holder->AddComponent<game::EdgeArrow>();
  guide->canvas = canvas.GetComponent<eng::Canvas>();
  GO pointer = rect(*holder, "Pointer", {{0, 0}, {150, 150}, anchor::topLeft}, false);
  guide->pointer = pointer;
  guide->arrow = pointer->AddComponent<game::VectorShapes>();
  guide->distanceText = label(*pointer, "Distance", "", {{0, 100}, {150, 56}}, 42.0f);
}

}  // namespace scenes::gp
