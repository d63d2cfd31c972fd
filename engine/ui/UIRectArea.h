#pragma once

#include <glm/vec2.hpp>

namespace eng {

// Screen-space rectangle in canvas units (origin top-left, y down).
struct UIRectArea {
  glm::vec2 min{0.0f}, max{0.0f};
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
  }
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
};

}  // namespace eng
