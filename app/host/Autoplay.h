#pragma once
// --autoplay: the autopilot (tools/autopilot) plays one level through the input layer. This
// is the one place the app meets it, so a change of its entry point touches this file only.
// Builds without the autopilot say so and refuse --autoplay.

#include <functional>

#include "app/host/Options.h"

namespace app {

class GameHost;

bool autoplayAvailable();

// Plays the level of the options (--mode, --level, --truck; Milk level 0 with truck 0 when
// not given) in the host's game, `frame` running one frame of the caller's loop, and prints
// the "autoplay: ..." line. Returns the exit code: 0 complete, 1 failed, 2 when this build
// has no autopilot.
int runAutoplay(GameHost& host, const Options& options, const std::function<void(double)>& frame);

}  // namespace app
