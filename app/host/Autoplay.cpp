#include "app/host/Autoplay.h"

#include "app/host/GameHost.h"
#include "engine/core/Log.h"

#if FARMTRUCK_HAVE_AUTOPILOT
#include "tools/autopilot/Autoplay.h"
#endif

namespace app {

#if FARMTRUCK_HAVE_AUTOPILOT

bool autoplayAvailable() { return true; }

int runAutoplay(GameHost& host, const Options& options, const std::function<void(double)>& frame) {
  autopilot::AutoplayOptions o;
  if (options.mode) o.goal.mode = *options.mode;
  if (options.level) o.goal.level = *options.level;
  if (options.truck) o.goal.truck = *options.truck;
  if (options.frames >= 0) o.maxFrames = options.frames;
  return autopilot::runAutoplay(host.runtime(), o, frame);
}

#else

bool autoplayAvailable() { return false; }

int runAutoplay(GameHost&, const Options&, const std::function<void(double)>&) {
  eng::Log::error("autoplay: this build has no autopilot (tools/autopilot)");
  return 2;
}

#endif

}  // namespace app
