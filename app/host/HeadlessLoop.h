#pragma once

#include "app/host/Options.h"

namespace app {

// Exit codes besides 0 (done) and 1 (the autopilot failed): 2 for bad input (options, a
// scene that is not in the build list), 3 when no window or GL ES 3.0 context can be made.
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitNoGraphics = 3;

// Runs the game as the options say: a screenshot, headless with a fixed frame delta, or in
// the window. Returns the process exit code.
[[nodiscard]] int runGame(const Options& options);
[[nodiscard]] int runHeadless(const Options& options);
[[nodiscard]] int runWindow(const Options& options);
[[nodiscard]] int runScreenshot(const Options& options);

}  // namespace app
