#pragma once
// Turning vector drawing inside a UI rect: the map and the guide arrow need shapes at any
// angle, which the UI model's boxes and icons cannot give. Points are canvas units from the
// rect's centre, y growing downwards; the app draws them clipped to the rect, after the
// rect's own image and before its text.

#include <initializer_list>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class VectorShapes : public eng::Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }

  struct Shape {
    enum class Kind { Polygon, Polyline, Circle };
    Kind kind = Kind::Polygon;
    std::vector<glm::vec2> points;  // a polygon is convex; a circle has its centre only
    float width = 0.0f;             // a polyline's thickness, a circle's radius
    glm::vec4 colour{1.0f};
  };
  std::vector<Shape> shapes;

  // A drawing that keeps its shape while the view on it moves (a map's ground plan): made
  // once in plan units, y down, and drawn below `shapes` through `view`. A painter may keep
  // what it made of a plan for as long as that plan is shown, so a changed drawing is a new
  // plan, never an edit of the one shown.
  struct Plan {
    std::vector<Shape> shapes;  // widths and radii in plan units too
  };
  // The plan point `centre` lies at the rect's centre, the plan turned about it by the angle
  // whose cosine and sine are `turn` (clockwise on the screen) and `scale` canvas units to
  // the plan unit.
  struct View {
    glm::vec2 centre{0.0f};
    glm::vec2 turn{1.0f, 0.0f};
    float scale = 1.0f;
    glm::vec2 toCanvas(glm::vec2 p) const;
    glm::vec2 toPlan(glm::vec2 canvas) const;
  };
  std::shared_ptr<const Plan> plan;  // none when null
  View view;

  // Shapes redrawn every frame reuse the storage of the ones cleared before them, so a
  // drawing that keeps its shape allocates nothing once it has been drawn.
  void clear();
  // Storage for a drawing of `count` shapes of up to `pointsEach` points, made ahead.
  void reserve(size_t count, size_t pointsEach);
  // A new shape whose points the caller appends (before adding the next shape).
  std::vector<glm::vec2>& add(Shape::Kind kind, float width, glm::vec4 colour);
  void polygon(std::vector<glm::vec2> points, glm::vec4 colour);
  void polygon(std::initializer_list<glm::vec2> points, glm::vec4 colour);
  void polyline(std::vector<glm::vec2> points, float width, glm::vec4 colour);
  void polyline(std::initializer_list<glm::vec2> points, float width, glm::vec4 colour);
  void circle(glm::vec2 centre, float radius, glm::vec4 colour);

 private:
  std::vector<std::vector<glm::vec2>> spare_;  // last taken first: the next shape's old points
};

}  // namespace game
