/*
 * Hands the command line's choices to the autopilot, which plays on the host's runtime and gives
 * the exit code; a level that does not fit the stored mode ends the run before the autopilot
 * starts.
 */
#include "app/host/Autoplay.h"

#include <cstdio>

#include "app/host/GameHost.h"
#include "app/host/HeadlessLoop.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/state/PrefsKeys.h"

#include "tools/autopilot/Autoplay.h"

namespace app {

bool autoplayAvailable() { return true; }

int runAutoplay(GameHost& host, const Options& options, const std::function<void(double)>& frame) {
  // A --level without --mode plays the stored mode: only now can it be checked.
  if (options.level && !options.mode) {
    const std::string error =
        planError(host.prefs().getInt(game::keys::Mode), options.level, std::nullopt);
    if (!error.empty()) {
      std::fprintf(stderr, "farmtruck: %s\n", error.c_str());
      return kExitBadInput;
    }
  }
  // Options not given keep the autopilot's own defaults.
  autopilot::AutoplayOptions o;
  if (options.mode) o.goal.mode = *options.mode;
  if (options.level) o.goal.level = *options.level;
  if (options.truck) o.goal.truck = *options.truck;
  // Negative means no limit was given; 0 is passed on as a limit of 0.
  if (options.frames >= 0) o.maxFrames = options.frames;
  return autopilot::runAutoplay(host.runtime(), o, frame);
}

}  // namespace app
