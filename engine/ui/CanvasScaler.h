#pragma once
// How canvases meet the window. A canvas keeps its reference height and widens with the
// window (a phone wider than the layout shows more canvas at the sides, never stretched
// art); a window narrower than the reference aspect fits the reference width instead, so
// nothing laid out for the reference size falls off the screen. The app draws with the
// same mapping the pointer goes through, so what is drawn is what is hit.

#include <glm/vec2.hpp>

#include "engine/ui/UIRectArea.h"

namespace eng {

// The window the UI is shown in, per runtime. The app sets it every frame (pixels of the
// drawable surface, the space the pointer comes in); until then canvases stay at their
// reference resolution with one pixel per canvas unit, which is what headless runs use.
class UIScreen {
 public:
  static void setWindowSize(glm::vec2 pixels);
  static glm::vec2 windowSize();  // {0, 0} while unknown
};

struct CanvasScaler {
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  glm::vec2 windowSize{0.0f};  // pixels; zero or invalid means "unknown": one pixel per unit

  float scale() const;           // window pixels per canvas unit
  glm::vec2 canvasSize() const;  // canvas units covering the whole window
  glm::vec2 toCanvas(glm::vec2 windowPixels) const;
  glm::vec2 toWindow(glm::vec2 canvasPoint) const;
  UIRectArea toWindow(const UIRectArea& canvasRect) const;
};

}  // namespace eng
