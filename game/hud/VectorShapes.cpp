#include "game/hud/VectorShapes.h"

#include <utility>

namespace game {

void VectorShapes::polygon(std::vector<glm::vec2> points, glm::vec4 colour) {
  shapes.push_back({Shape::Kind::Polygon, std::move(points), 0.0f, colour});
}

void VectorShapes::polyline(std::vector<glm::vec2> points, float width, glm::vec4 colour) {
  shapes.push_back({Shape::Kind::Polyline, std::move(points), width, colour});
}

void VectorShapes::circle(glm::vec2 centre, float radius, glm::vec4 colour) {
  shapes.push_back({Shape::Kind::Circle, {centre}, radius, colour});
}

}  // namespace game
