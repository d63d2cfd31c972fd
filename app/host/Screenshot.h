#pragma once
// A picture of the game as the window would show it now (3D view, UI, toast, test ads),
// rendered offscreen and written as a PNG. Works without a display (SDL's offscreen video
// driver).

#include <string>

#include <glm/vec2.hpp>

namespace eng {
class Runtime;
}

namespace app {

// 0 when written; kExitNoGraphics when no GL ES 3.0 context can be made here; kExitBadInput
// when the file cannot be written. The UI and the ads are laid out for `size` first.
[[nodiscard]] int takeScreenshot(eng::Runtime& rt, const std::string& path, glm::ivec2 size);

}  // namespace app
