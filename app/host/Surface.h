#pragma once
// The size of the surface the game is shown on, told to the two layers that lay things out
// on it: the UI model (canvas scaling, so the pointer and the drawing agree) and the ad
// network (where banners land).

#include <glm/vec2.hpp>

namespace app {

// Scenarios have no window; they play on a 1080p landscape phone, where a canvas unit of
// the 1920 x 1080 reference layout is one pixel.
inline constexpr glm::ivec2 kScenarioSurface{1920, 1080};

void setSurfaceSize(glm::ivec2 pixels);

}  // namespace app
