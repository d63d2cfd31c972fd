#include "game/hud/Minimap.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/Widgets.h"
#include "game/hud/RouteGuide.h"

namespace game {

namespace {

const glm::vec4 kNext{1.0f, 0.84f, 0.16f, 1.0f};
const glm::vec4 kAhead{1.0f, 1.0f, 1.0f, 0.9f};
const glm::vec4 kRim{0.1f, 0.1f, 0.15f, 0.9f};
const glm::vec4 kSelf{0.18f, 0.55f, 0.95f, 1.0f};

// World x, z (as a vec2) to plan units: north up, y down, a metre each.
glm::vec2 toPlan(glm::vec2 w) { return {w.x, -w.y}; }

glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }

glm::vec2 heading(const eng::GameObject& go) {
  glm::vec2 f = flat(go.transform().forward());
  return glm::length(f) > 1e-6f ? glm::normalize(f) : glm::vec2{0.0f, 1.0f};
}

// `minWidth`: the narrowest road in metres, so that none is drawn thinner than two canvas
// units.
std::shared_ptr<const VectorShapes::Plan> planOf(const MapGeometry& g, float minWidth) {
  using Kind = VectorShapes::Shape::Kind;
  auto plan = std::make_shared<VectorShapes::Plan>();
  auto& out = plan->shapes;
  auto add = [&out](Kind kind, float width, glm::vec4 colour, const std::vector<glm::vec2>& at) {
    auto& s = out.emplace_back(VectorShapes::Shape{kind, {}, width, colour});
    for (glm::vec2 p : at) s.points.push_back(toPlan(p));
  };
  auto areas = [&](const std::vector<MapGeometry::Area>& list) {
    for (const auto& a : list)
      if (!a.corners.empty()) add(Kind::Polygon, 0.0f, a.colour, a.corners);
  };
  areas(g.ground);
  for (const auto& d : g.ponds) add(Kind::Circle, d.radius, d.colour, {d.at});
  for (const auto& l : g.roads)
    add(Kind::Polyline, std::max(l.width, minWidth), l.colour, l.points);
  areas(g.buildings);
  return plan;
}

}  // namespace

void Minimap::LateUpdate() {
  auto out = shapes.lock();
  if (!out) return;
  out->clear();
  out->plan.reset();
  showsNext_ = false;
  aheadDrawn_ = 0;
  // A rect pinned at one anchor point is its size delta large, whatever its parents' rects:
  // the walk up the layout is spared every frame.
  auto rt = out->gameObject().GetComponent<eng::RectTransform>();
  const glm::vec2 half = !rt                              ? glm::vec2(100.0f)
                         : rt->anchorMin == rt->anchorMax ? rt->sizeDelta * 0.5f
                                                          : rt->rect().size() * 0.5f;
  const guide::GO who = guide::guidedCarrier();

  VectorShapes::View& view = out->view;
  if (follow) {
    if (!who) return;
    // Turned so that the heading points up the map.
    const glm::vec2 ahead = heading(*who);
    view.centre = toPlan(flat(who->transform().position()));
    view.turn = {ahead.y, -ahead.x};
    view.scale = 2.0f * std::min(half.x, half.y) / metresAcross;
  } else {
    const float extent = geometry ? geometry->extent : 430.0f;
    view.centre = glm::vec2(0.0f);
    view.turn = {1.0f, 0.0f};
    view.scale = std::min(half.x, half.y) / extent;
  }
  auto proj = [&view](glm::vec2 w) { return view.toCanvas(toPlan(w)); };

  if (geometry && view.scale > 0.0f && std::isfinite(view.scale)) {  // not on an empty rect
    const float minWidth = 2.0f / view.scale;
    if (planned_ != geometry || planMinWidth_ != minWidth || !plan_) {
      plan_ = planOf(*geometry, minWidth);
      planned_ = geometry;
      planMinWidth_ = minWidth;
    }
    out->plan = plan_;
  }

  guide::RouteView& route = route_;
  guide::currentRoute(route);
  for (const auto& m : route.ahead) {
    if (!m || m == route.shown) continue;
    out->circle(proj(flat(m->transform().position())), 7.0f, kAhead);
    ++aheadDrawn_;
  }
  if (route.shown) {
    // Beyond the rim it waits at the rim, in its direction.
    glm::vec2 at = proj(flat(route.shown->transform().position()));
    const glm::vec2 lim = glm::max(half - glm::vec2(18.0f), glm::vec2(1.0f));
    const float over = std::max(std::abs(at.x) / lim.x, std::abs(at.y) / lim.y);
    if (over > 1.0f) at /= over;
    out->circle(at, 17.0f, kRim);
    out->circle(at, 13.0f, kNext);
    showsNext_ = true;
    nextAt_ = at;
  }
  route.shown.reset();
  route.ahead.clear();
  if (who) {
    const glm::vec2 at = follow ? glm::vec2(0.0f) : proj(flat(who->transform().position()));
    glm::vec2 up{0.0f, -1.0f};
    if (!follow) {
      const glm::vec2 h = heading(*who);
      up = {h.x, -h.y};
    }
    const glm::vec2 side{-up.y, up.x};
    out->polygon({at + up * 21.0f, at - up * 13.0f + side * 14.0f, at - up * 13.0f - side * 14.0f},
                 kRim);
    out->polygon({at + up * 16.0f, at - up * 10.0f + side * 10.0f, at - up * 10.0f - side * 10.0f},
                 kSelf);
  }
}

}  // namespace game
