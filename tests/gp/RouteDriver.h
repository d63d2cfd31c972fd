#pragma once
// Drives a level the plain way a player would: walks (or is put) to the truck, then steers
// the truck at whichever route marker is shown through the driving axes ("Throttle",
// "Brake", "Steer"), slowing for turns and near the marker. Waits out the cut scenes. It
// proves the level can be driven with a real truck on the real farm, well inside its time.

#include <string>

#include "GpFixture.h"

namespace gptest {

struct DriveResult {
  bool completed = false;
  bool failed = false;  // the failure panel came up (water)
  double gameSeconds = 0.0;
  std::string stuck;
};

DriveResult driveLevel(eng::Runtime& rt, scenes::gp::GameplayParts& p, int mode, int level,
                       int truck, double timeoutSeconds = 480.0);

}  // namespace gptest
