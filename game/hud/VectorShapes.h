#pragma once
// Turning vector drawing inside a UI rect: the map and the guide arrow need shapes at any
// angle, which the UI model's boxes and icons cannot give. Points are canvas units from the
// rect's centre, y growing downwards; the app draws them clipped to the rect, after the
// rect's own image and before its text.

#include <initializer_list>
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

  // Shapes redrawn every frame reuse the storage of the ones cleared before them, so a
  // drawing that keeps its shape allocates nothing once it has been drawn.
  void clear();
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
