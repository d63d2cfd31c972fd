#pragma once
// Game time. All gameplay waits are in scaled time; the time scale is the game's pause.

namespace eng {

struct TimeState {
  double deltaTime = 0.0;          // scaled, for Update
  double unscaledDeltaTime = 0.0;  // real seconds of this frame (capped)
  double fixedDeltaTime = 0.02;
  double timeScale = 1.0;
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // real seconds since start, as the frames saw them
  double fixedTime = 0.0;
  double maximumDeltaTime = 1.0 / 3.0;  // catch-up cap: at most this much game time per frame
  long long frameCount = 0;
  bool inFixedStep = false;
};

// Static access to the current runtime's time, as gameplay code reads it.
class Time {
 public:
  static double deltaTime();  // the fixed delta inside FixedUpdate
  static double unscaledDeltaTime();
  static double fixedDeltaTime();
  static double timeScale();
  static void setTimeScale(double scale);  // negative values clamp to 0
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static long long frameCount();
};

}  // namespace eng
