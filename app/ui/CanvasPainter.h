#pragma once
// Draws the engine's UI model (canvases of images, icons, texts, buttons, sliders and
// joysticks) onto an ImGui draw list, in exactly the order the pointer hits it
// (eng::canvasesInDrawOrder, eng::forEachInDrawOrder) and through the same canvas-to-window
// mapping, so what the player sees on top is what their finger presses.
//
// The look: flat bright fills with rounded corners; buttons stand on a darker lip and sink
// onto it while pressed, and fade to grey while not interactable; light text carries a dark
// rim; texts too long for their box wrap at word breaks and then shrink to fit.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/ui/ShapesPaint.h"

struct ImDrawList;
struct ImFont;

namespace eng {
class Canvas;
class GameObject;
class Runtime;
}  // namespace eng

namespace app::ui {

// The font for a size in pixels, bold or regular; null draws no text.
using FontSource = std::function<ImFont*(float pixels, bool bold)>;

class CanvasPainter {
 public:
  explicit CanvasPainter(FontSource fonts) : fonts_(std::move(fonts)) {}

  // The canvases of the persistent and the active scene, bottom first.
  static std::vector<std::shared_ptr<eng::Canvas>> shown(eng::Runtime& rt);
  // All of them onto one list.
  void draw(ImDrawList* dl, eng::Runtime& rt);
  void drawCanvas(ImDrawList* dl, const eng::Canvas& canvas);

  // Icon names met that we cannot draw (each is logged once).
  const std::set<std::string>& unknownIcons() const { return unknown_; }

  // The samples per pixel of the target the canvases are drawn into; 0 or 1: none.
  void setSamples(int samples) { shapes_.setSamples(samples); }

 private:
  void drawObject(ImDrawList* dl, const eng::Canvas& canvas, eng::GameObject& go);

  FontSource fonts_;
  ShapesPainter shapes_;
  std::set<std::string> unknown_;
};

}  // namespace app::ui
