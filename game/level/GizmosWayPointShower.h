#pragma once
// An editing aid: draws the waypoint chain under its object (a line from each child to the
// next, a cyan sphere at the first, a green sphere at the last, a cube in GizmosColor at
// every other). It changes nothing in the game; the app draws the shapes when its debug
// drawing is switched on (GizmosWayPointShower::drawingOn).

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace eng {
class Scene;
}

namespace game {

struct GizmoShape {
  enum class Kind { Line, Sphere, Cube };
  Kind kind = Kind::Line;
  glm::vec3 from{0.0f};  // a line's start; a sphere's or cube's centre
  glm::vec3 to{0.0f};    // a line's end
  float size = 1.0f;     // sphere radius, cube edge
  glm::vec4 color{1.0f};
};

class GizmosWayPointShower : public eng::Behaviour {
 public:
  glm::vec4 GizmosColor{1.0f, 1.0f, 0.0f, 1.0f};

  static constexpr glm::vec4 kFirstColor{0.0f, 1.0f, 1.0f, 1.0f};  // cyan
  static constexpr glm::vec4 kLastColor{0.0f, 1.0f, 0.0f, 1.0f};   // green
  static constexpr float kMarkerSize = 1.0f;

  // Off in the game; the app's debug switch turns it on.
  static inline bool drawingOn = false;

  // The shapes for this chain, in world space, lines first.
  std::vector<GizmoShape> shapes() const;

  void reflect(eng::Reflector& r) override;
};

// Every active shower's shapes in the scene; empty while drawingOn is off.
std::vector<GizmoShape> collectWayPointGizmos(eng::Scene& scene);

}  // namespace game
