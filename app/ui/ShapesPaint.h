#pragma once
// Draws a rect's turning vector shapes (game::VectorShapes) onto an ImGui draw list, clipped
// to the rect.

#include <glm/vec2.hpp>

struct ImDrawList;

namespace game {
class VectorShapes;
}

namespace app::ui {

// min, max: the rect in window pixels; scale: window pixels per canvas unit.
void drawShapes(ImDrawList* dl, const game::VectorShapes& shapes, glm::vec2 min, glm::vec2 max,
                float scale);

}  // namespace app::ui
