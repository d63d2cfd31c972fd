#pragma once
// Copies what the loaded scenes show into the renderer's plain frame description.

#include "app/render/RenderFrame.h"

namespace eng {
class Runtime;
}

namespace app {

// Every active, enabled mesh renderer and live particle, seen through the main camera and lit
// by the first light. Without a camera, a default view is used.
RenderFrame collectFrame(eng::Runtime& rt);

}  // namespace app
