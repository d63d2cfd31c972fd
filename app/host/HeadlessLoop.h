#pragma once

#include "app/host/Options.h"

namespace app {

// Runs the game as the options say: in the window, or headless with a fixed frame delta.
// Returns the process exit code.
int runGame(const Options& options);
int runHeadless(const Options& options);

}  // namespace app
