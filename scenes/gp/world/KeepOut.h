#pragma once
// Where nothing solid may stand: road and track corridors, the pads the levels use, water,
// buildings and paddocks. Decoration that is scattered (trees, bales) asks here first, and
// fences are cut where a road passes, so a route laid on the roads is never blocked.

#include <vector>

#include <glm/vec2.hpp>

#include "scenes/gp/world/FarmData.h"

namespace scenes::gp {

class KeepOut {
 public:
  explicit KeepOut(const FarmData& d);

  // On (or within `margin` of) a road or track.
  bool onRoad(glm::vec2 p, float margin) const;
  // Anywhere a solid thing would be in the way (roads, pads, water, buildings, paddocks,
  // fields).
  bool blocked(glm::vec2 p, float radius) const;

  // Distance from p to the segment a-b.
  static float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);

 private:
  struct Segment {
    glm::vec2 a, b;
    float halfWidth;
    glm::vec2 lo, hi;  // the segment's bounds
  };
  struct Circle {
    glm::vec2 at;
    float r;
  };
  std::vector<Segment> roads_;
  std::vector<Rect> rects_;  // pads, buildings, paddocks, river, bridges (already widened)
  std::vector<Circle> circles_;
};

}  // namespace scenes::gp
