/*
 * Turns the farm data into three lists of shapes once, in the constructor: road segments,
 * rectangles and circles. Rectangles and circles are stored already widened by their margins,
 * while road segments keep their bare half width because onRoad takes the margin from its caller.
 * blocked then tests a point against all three, with the caller's radius on top, and stops at the
 * first hit.
 */
#include "scenes/gp/world/KeepOut.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace scenes::gp {

namespace {
constexpr float kRoadMargin = 3.0f;
constexpr float kPadMargin = 3.0f;
constexpr float kWaterMargin = 2.0f;
constexpr float kBuildingMargin = 2.0f;

Rect widened(const Rect& r, float m) {
  return {{r.x.from - m, r.x.to + m}, {r.z.from - m, r.z.to + m}};
}
}  // namespace

KeepOut::KeepOut(const FarmData& d) {
  auto segment = [this](glm::vec2 a, glm::vec2 b, float halfWidth) {
    roads_.push_back({a, b, halfWidth, glm::min(a, b), glm::max(a, b)});
  };
  for (const auto& road : d.roads) {
    const size_t n = road.points.size();
    for (size_t i = 0; i + 1 < n; ++i)
      segment(road.points[i], road.points[i + 1], road.width * 0.5f);
    if (road.closed && n > 2) segment(road.points[n - 1], road.points[0], road.width * 0.5f);
  }
  for (const auto& p : d.pads) rects_.push_back(widened(p.area, kPadMargin));
  for (const auto& p : d.paddocks) rects_.push_back(widened(p.area, 1.0f));
  for (const auto& f : d.fields) rects_.push_back(widened(f.area, 1.0f));
  for (const auto& b : d.bridges) rects_.push_back(widened({b.x, b.z}, kWaterMargin));
  if (d.river.present) rects_.push_back(widened({d.river.x, d.river.z}, kWaterMargin));
  for (const auto& b : d.buildings) {
    // The longer side counts on both axes, so a 10 by 6 building reserves a square with half side
    // 5 + 2 = 7.
    const float r = 0.5f * std::max(b.size.x, b.size.z) + kBuildingMargin;
    rects_.push_back({{b.at.x - r, b.at.x + r}, {b.at.y - r, b.at.y + r}});
  }
  for (const auto& p : d.ponds) circles_.push_back({p.at, p.radius + kWaterMargin});
}

float KeepOut::segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point between a and b. A zero-length segment uses t = 0 instead of
  // dividing by zero, giving the distance to a.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

bool KeepOut::onRoad(glm::vec2 p, float margin) const {
  // The farm asks this of every post and tree it places. A point clearly beyond a segment's
  // bounds by more than the reach is clearly off it (the slack keeps rounding from deciding),
  // and only the few segments near the point are measured.
  constexpr float kSlack = 0.01f;
  for (const auto& s : roads_) {
    const float reach = s.halfWidth + margin;
    // Per axis this is the distance outside the bounds, negative inside: for bounds 0 to 10, a
    // point at 14 gives 4.
    const glm::vec2 out = glm::max(s.lo - p, p - s.hi);
    if (out.x > reach + kSlack || out.y > reach + kSlack) continue;
    if (segmentDistance(p, s.a, s.b) < reach) return true;
  }
  return false;
}

bool KeepOut::blocked(glm::vec2 p, float radius) const {
  if (onRoad(p, kRoadMargin + radius)) return true;
  for (const auto& r : rects_)
    if (r.contains(p, radius)) return true;
  for (const auto& c : circles_)
    if (glm::distance(p, c.at) < c.r + radius) return true;
  return false;
}

}  // namespace scenes::gp
