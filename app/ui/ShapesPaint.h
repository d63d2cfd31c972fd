#pragma once
// Draws a rect's turning vector shapes (game::VectorShapes) onto an ImGui draw list, clipped
// to the rect.
//
// A plan below the shapes (the farm's ground plan) is painted into a texture once per plan
// and size, and each frame shown as one quad turned to its view: moving and turning the map
// tessellates nothing, and whatever the plan holds, the rect's pixels are filled once by two
// triangles instead of by every overlapping field, road and roof. Where no texture can be
// made, the plan's shapes are drawn as they are.
//
// Where the frame is multisampled, the plan is painted with as many samples (into a
// multisampled buffer, for that one painting, resolved into the texture), so that its edges
// come out as the frame's own shapes' do.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "app/render/GlObjects.h"
#include "app/render/UiRenderer.h"
#include "game/hud/VectorShapes.h"

struct ImDrawList;
struct ImVec2;

namespace app::ui {

class ShapesPainter {
 public:
  ShapesPainter();
  ~ShapesPainter();
  ShapesPainter(const ShapesPainter&) = delete;
  ShapesPainter& operator=(const ShapesPainter&) = delete;

  // min, max: the rect in window pixels; scale: window pixels per canvas unit. A plan needs
  // the GL context current, between the UI frame's begin and its end.
  void draw(ImDrawList* dl, const game::VectorShapes& shapes, glm::vec2 min, glm::vec2 max,
            float scale);

  // The samples per pixel of the target the UI is drawn into; 0 or 1: none. A plan painted
  // with other samples is painted again.
  void setSamples(int samples) { samples_ = samples; }

  // How many times a plan was painted into a texture, for tests.
  int paintings() const { return paintings_; }

 private:
  using Plan = game::VectorShapes::Plan;
  struct Painted {
    std::weak_ptr<const Plan> plan;
    float density = 0.0f;    // texels per plan unit
    int samples = 0;         // as setSamples() said when it was painted
    glm::vec2 origin{0.0f};  // the plan point at the texture's top left corner
    glm::ivec2 size{0, 0};
    gl::Texture texture;  // none when the plan could not be painted: drawn as shapes
    unsigned lastUse = 0;
  };
  // The plan at `density`, painted when first asked for. `zeroAt`: the window pixel of the
  // plan's (0, 0) were the view not turned; the first painting puts its texels on the
  // pixels of that view, so that an unturned map (the full one) shows them unfiltered.
  // `flags`: the draw list's (ImDrawListFlags), smoothing edges or not.
  const Painted& painted(const std::shared_ptr<const Plan>& plan, float density, glm::vec2 zeroAt,
                         int flags);
  gl::Texture paint(const Plan& plan, glm::vec2 origin, float density, glm::ivec2 size, int flags,
                    int samples);
  void drawPlan(ImDrawList* dl, const game::VectorShapes& shapes, glm::vec2 min, glm::vec2 max,
                float scale);

  std::unique_ptr<UiRenderer> renderer_;  // made with the first plan
  bool rendererFailed_ = false;
  std::vector<Painted> painted_;
  std::vector<ImVec2> points_;  // one shape's, in pixels
  unsigned uses_ = 0;
  int samples_ = 0;
  int paintings_ = 0;
};

}  // namespace app::ui
