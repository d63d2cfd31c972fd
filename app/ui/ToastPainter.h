#pragma once
// The toast on screen: a dark rounded pill low in the middle of the window with the
// message in white, fading in and out, over the game's UI.

#include <glm/vec2.hpp>

#include "app/ui/CanvasPainter.h"

namespace app::ui {

// `now` is the runtime's real time (the clock toasts are stamped with); `scale` the UI's
// pixels per reference pixel.
void drawToast(ImDrawList* dl, const FontSource& fonts, glm::vec2 display, float scale, double now);

}  // namespace app::ui
