#pragma once
// What each graphics quality level turns on. High is the game's full look; medium and low
// trade edges, shadows, distance and the sky for fill rate, which is what a phone's GPU (and
// a software renderer) runs out of first.

#include "app/render/RenderQuality.h"
#include "game/state/GraphicsQuality.h"

namespace app {

RenderQuality renderQualityFor(game::GraphicsQuality level);

}  // namespace app
