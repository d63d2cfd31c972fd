#include "app/ui/ShapesPaint.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "app/ui/Paint.h"
#include "game/hud/VectorShapes.h"

namespace app::ui {

void drawShapes(ImDrawList* dl, const game::VectorShapes& shapes, glm::vec2 min, glm::vec2 max,
                float scale) {
  using Kind = game::VectorShapes::Shape::Kind;
  const glm::vec2 centre = (min + max) * 0.5f;
  dl->PushClipRect(ImVec2(min.x, min.y), ImVec2(max.x, max.y), true);
  std::vector<ImVec2> pts;
  for (const auto& s : shapes.shapes) {
    if (s.points.empty() || s.colour.a <= 0.0f) continue;
    pts.clear();
    for (glm::vec2 p : s.points) {
      glm::vec2 w = centre + p * scale;
      pts.emplace_back(w.x, w.y);
    }
    const ImU32 colour = toColor(s.colour);
    const int n = static_cast<int>(pts.size());
    switch (s.kind) {
      case Kind::Polygon:
        if (n >= 3) dl->AddConvexPolyFilled(pts.data(), n, colour);
        break;
      case Kind::Polyline:
        if (n >= 2) {
          const float w = std::max(1.0f, s.width * scale);
          dl->AddPolyline(pts.data(), n, colour, ImDrawFlags_None, w);
          // Round joints, so bends of a thick road do not show notches.
          for (const ImVec2& p : pts) dl->AddCircleFilled(p, w * 0.5f, colour, 12);
        }
        break;
      case Kind::Circle:
        dl->AddCircleFilled(pts[0], std::max(1.0f, s.width * scale), colour, 24);
        break;
    }
  }
  dl->PopClipRect();
}

}  // namespace app::ui
