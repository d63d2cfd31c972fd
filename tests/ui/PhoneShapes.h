#pragma once
// The landscape phone and tablet shapes the layout tests lay screens out at, and the screen the
// ads and the UI then see (a phone lays ads out at about 400 dp of screen height).

#include "adsdk/Sandbox.h"
#include "engine/ui/CanvasScaler.h"

namespace test_shapes {

struct Shape {
  const char* name;
  int width, height;  // pixels
};
inline constexpr Shape kShapes[] = {
    {"16:9", 1920, 1080}, {"19.5:9", 2340, 1080}, {"20:9", 2400, 1080}, {"4:3", 1440, 1080}};

inline void useScreen(const Shape& shape) {
  adsdk::ScreenMetrics screen;
  screen.widthPx = shape.width;
  screen.heightPx = shape.height;
  screen.density = static_cast<float>(shape.height) / 400.0f;
  adsdk::Sandbox::instance().setScreen(screen);
  eng::UIScreen::setWindowSize({static_cast<float>(shape.width), static_cast<float>(shape.height)});
}

}  // namespace test_shapes
