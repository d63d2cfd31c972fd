/*
 * Builds debug shapes from the positions of an object's children, taken in child order.
 * collectWayPointGizmos walks the scene's roots and joins what shapes returns for each enabled
 * shower, so the drawing follows the waypoints as they stand at the time of the call.
 */
#include "game/level/GizmosWayPointShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"

namespace game {

namespace {
const eng::StaticField reg_drawingOn("GizmosWayPointShower", "drawingOn",
                                     GizmosWayPointShower::drawingOn);
}  // namespace

std::vector<GizmoShape> GizmosWayPointShower::shapes() const {
  std::vector<GizmoShape> out;
  const auto& points = gameObject().children();
  if (points.empty()) return out;
  // Three children give two lines here, then a sphere, a cube and a sphere below; a single child
  // gives no line.
  for (size_t n = 0; n + 1 < points.size(); ++n) {
    out.push_back({GizmoShape::Kind::Line, points[n]->transform().position(),
                   points[n + 1]->transform().position(), 0.0f, GizmosColor});
  }
  for (size_t n = 0; n < points.size(); ++n) {
    const glm::vec3 at = points[n]->transform().position();
    // The first is tested before the last, so a lone child gets the first marker's colour.
    if (n == 0) {
      out.push_back({GizmoShape::Kind::Sphere, at, at, kMarkerSize, kFirstColor});
    } else if (n + 1 == points.size()) {
      out.push_back({GizmoShape::Kind::Sphere, at, at, kMarkerSize, kLastColor});
    } else {
      out.push_back({GizmoShape::Kind::Cube, at, at, kMarkerSize, GizmosColor});
    }
  }
  return out;
}

void GizmosWayPointShower::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  // The property carries three components only, so setting it keeps the alpha already there.
  r.prop(
      "GizmosColor", [this] { return eng::Value(glm::vec3(GizmosColor)); },
      [this](const eng::Value& v) { GizmosColor = glm::vec4(eng::toVec3(v), GizmosColor.a); });
}

std::vector<GizmoShape> collectWayPointGizmos(eng::Scene& scene) {
  std::vector<GizmoShape> out;
  if (!GizmosWayPointShower::drawingOn) return out;
  for (auto& root : scene.roots()) {
    for (auto& shower : root->GetComponentsInChildren<GizmosWayPointShower>()) {
      if (!shower->enabled()) continue;
      auto shapes = shower->shapes();
      out.insert(out.end(), shapes.begin(), shapes.end());
    }
  }
  return out;
}

}  // namespace game
