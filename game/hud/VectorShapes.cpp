/*
 * Keeps a list of shapes and recycles their point buffers. clear moves each buffer into spare_,
 * add takes the last one back for the next shape, and the polygon, polyline and circle calls go
 * through add. View maps points between plan and canvas, each direction undoing the other.
 */
#include "game/hud/VectorShapes.h"

#include <utility>

namespace game {

void VectorShapes::clear() {
  // From the back, so the first shape drawn next takes the first shape's storage.
  for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
    it->points.clear();
    spare_.push_back(std::move(it->points));
  }
  shapes.clear();
}

void VectorShapes::reserve(size_t count, size_t pointsEach) {
  shapes.reserve(count);
  // Buffers already held by shapes count too: with 3 shapes, 2 spares and a count of 8, three new
  // ones are made.
  spare_.reserve(count);
  while (spare_.size() + shapes.size() < count) spare_.emplace_back().reserve(pointsEach);
}

std::vector<glm::vec2>& VectorShapes::add(Shape::Kind kind, float width, glm::vec4 colour) {
  std::vector<glm::vec2> points;
  if (!spare_.empty()) {
    points = std::move(spare_.back());
    spare_.pop_back();
  }
  // push_back may move the whole list, which invalidates references that add returned earlier.
  shapes.push_back({kind, std::move(points), width, colour});
  return shapes.back().points;
}

// Points of their own still take a spare, so the spares never outnumber the shapes.
void VectorShapes::polygon(std::vector<glm::vec2> points, glm::vec4 colour) {
  add(Shape::Kind::Polygon, 0.0f, colour).swap(points);
}

void VectorShapes::polygon(std::initializer_list<glm::vec2> points, glm::vec4 colour) {
  add(Shape::Kind::Polygon, 0.0f, colour).assign(points);
}

void VectorShapes::polyline(std::vector<glm::vec2> points, float width, glm::vec4 colour) {
  add(Shape::Kind::Polyline, width, colour).swap(points);
}

void VectorShapes::polyline(std::initializer_list<glm::vec2> points, float width,
                            glm::vec4 colour) {
  add(Shape::Kind::Polyline, width, colour).assign(points);
}

glm::vec2 VectorShapes::View::toCanvas(glm::vec2 p) const {
  const glm::vec2 d = (p - centre) * scale;
  // With turn (0, 1), an offset of (1, 0) to the right becomes (0, 1), straight down.
  return {turn.x * d.x - turn.y * d.y, turn.y * d.x + turn.x * d.y};
}

glm::vec2 VectorShapes::View::toPlan(glm::vec2 canvas) const {
  // Undoes toCanvas in reverse order, so scale must not be zero and turn must have length 1.
  const glm::vec2 d = canvas / scale;
  return centre + glm::vec2(turn.x * d.x + turn.y * d.y, -turn.y * d.x + turn.x * d.y);
}

void VectorShapes::circle(glm::vec2 centre, float radius, glm::vec4 colour) {
  add(Shape::Kind::Circle, radius, colour).push_back(centre);
}

}  // namespace game
