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

// World x, z to map units: centred on `centre`, `ahead` pointing up.
struct Projection {
  glm::vec2 centre{0.0f};
  glm::vec2 ahead{0.0f, 1.0f};
  float scale = 1.0f;  // map units per metre
  glm::vec2 operator()(glm::vec2 w) const {
    const glm::vec2 d = w - centre;
    const glm::vec2 right{ahead.y, -ahead.x};
    return {glm::dot(d, right) * scale, -glm::dot(d, ahead) * scale};
  }
};

glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }

glm::vec2 heading(const eng::GameObject& go) {
  glm::vec2 f = flat(go.transform().forward());
  return glm::length(f) > 1e-6f ? glm::normalize(f) : glm::vec2{0.0f, 1.0f};
}

}  // namespace

void Minimap::measure() {
  auto reachOf = [](const std::vector<MapGeometry::Area>& areas, std::vector<Reach>& out) {
    out.clear();
    for (const auto& a : areas) {
      Reach r;
      for (glm::vec2 c : a.corners) r.mid += c;
      if (!a.corners.empty()) r.mid /= static_cast<float>(a.corners.size());
      for (glm::vec2 c : a.corners) r.radius = std::max(r.radius, glm::length(c - r.mid));
      out.push_back(r);
    }
  };
  measured_ = geometry;
  reachOf(geometry->ground, groundReach_);
  reachOf(geometry->buildings, buildingReach_);
}

void Minimap::LateUpdate() {
  auto out = shapes.lock();
  if (!out) return;
  out->clear();
  showsNext_ = false;
  aheadDrawn_ = 0;
  auto rt = out->gameObject().GetComponent<eng::RectTransform>();
  const glm::vec2 half = rt ? rt->rect().size() * 0.5f : glm::vec2(100.0f);
  const guide::GO who = guide::guidedCarrier();

  Projection proj;
  float reach = 0.0f;  // metres from the centre worth drawing
  if (follow) {
    if (!who) return;
    proj.centre = flat(who->transform().position());
    proj.ahead = heading(*who);
    proj.scale = 2.0f * std::min(half.x, half.y) / metresAcross;
    reach = glm::length(half) / proj.scale;
  } else {
    const float extent = geometry ? geometry->extent : 430.0f;
    proj.scale = std::min(half.x, half.y) / extent;
    reach = 1e9f;
  }
  auto near = [&](glm::vec2 w, float slack) {
    return glm::length(w - proj.centre) <= reach + slack;
  };

  if (geometry) {
    if (measured_ != geometry || groundReach_.size() != geometry->ground.size() ||
        buildingReach_.size() != geometry->buildings.size())
      measure();
    auto area = [&](const MapGeometry::Area& a, const Reach& at) {
      if (a.corners.empty() || !near(at.mid, at.radius)) return;
      auto& pts = out->add(VectorShapes::Shape::Kind::Polygon, 0.0f, a.colour);
      for (glm::vec2 c : a.corners) pts.push_back(proj(c));
    };
    for (size_t i = 0; i < geometry->ground.size(); ++i) area(geometry->ground[i], groundReach_[i]);
    for (const auto& d : geometry->ponds)
      if (near(d.at, d.radius)) out->circle(proj(d.at), d.radius * proj.scale, d.colour);
    for (const auto& l : geometry->roads) {
      auto& pts = out->add(VectorShapes::Shape::Kind::Polyline,
                           std::max(l.width * proj.scale, 2.0f), l.colour);
      for (glm::vec2 p : l.points) pts.push_back(proj(p));
    }
    for (size_t i = 0; i < geometry->buildings.size(); ++i)
      area(geometry->buildings[i], buildingReach_[i]);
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
