#pragma once
// The farm seen from above: roads, buildings, water and fields around the guided carrier,
// the route's shown marker (kept at the map's rim when it lies beyond) and the markers still
// to come. The small map follows the carrier and turns with it, ahead up; the full map
// shows the whole farm, north up. It reads the route; it never changes it.
//
// The farm's plan (VectorShapes::plan: metres, north up, world (x, z) at plan (x, -z)) is
// made once per ground plan; each frame only the view on it and the few markers change.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "game/hud/RouteGuide.h"
#include "game/hud/VectorShapes.h"

namespace game {

// The farm's ground plan in world x, z.
struct MapGeometry {
  struct Area {  // convex
    std::vector<glm::vec2> corners;
    glm::vec4 colour{1.0f};
  };
  struct Line {
    std::vector<glm::vec2> points;
    float width = 8.0f;  // metres
    glm::vec4 colour{1.0f};
  };
  struct Disc {
    glm::vec2 at{0.0f};
    float radius = 1.0f;
    glm::vec4 colour{1.0f};
  };
  std::vector<Area> ground;  // fields, pads, the river
  std::vector<Disc> ponds;
  std::vector<Line> roads;
  std::vector<Area> buildings;
  float extent = 430.0f;  // the farm reaches this far from its middle along x and z
};

class Minimap : public eng::Behaviour {
 public:
  eng::Ref<VectorShapes> shapes;  // on the map's rect
  std::shared_ptr<const MapGeometry> geometry;
  bool follow = true;           // the small map; else the whole farm
  float metresAcross = 220.0f;  // the small map's view

  // What it shows, for tests: the shown marker's place on the map (canvas units from the
  // map's centre, y down) and how many markers still to come are drawn.
  bool showsNext() const { return showsNext_; }
  glm::vec2 nextAt() const { return nextAt_; }
  int aheadDrawn() const { return aheadDrawn_; }

  void OnEnable() override { LateUpdate(); }  // drawn at once when the full map opens
  void LateUpdate() override;

 private:
  bool showsNext_ = false;
  glm::vec2 nextAt_{0.0f};
  int aheadDrawn_ = 0;
  // The ground plan drawn once per geometry (and narrowest road), then only viewed.
  std::shared_ptr<const VectorShapes::Plan> plan_;
  std::shared_ptr<const MapGeometry> planned_;
  float planMinWidth_ = 0.0f;
  guide::RouteView route_;  // filled and emptied each frame, its storage kept
};

}  // namespace game
