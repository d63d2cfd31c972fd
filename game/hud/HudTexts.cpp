#include "game/hud/HudTexts.h"

#include <climits>
#include <cmath>

namespace game::hud {

namespace {

// Truncation towards zero, kept inside int for any float (a level would have to run for
// decades to get there, but a stray value must not be undefined behaviour).
int truncated(float seconds) {
  if (std::isnan(seconds)) return 0;
  if (seconds >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (seconds <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(seconds);
}

std::string twoDigits(int v) {
  return (v >= 0 && v < 10) ? "0" + std::to_string(v) : std::to_string(v);
}

}  // namespace

std::string elapsedTimeText(float totalSeconds) {
  const int t = truncated(totalSeconds);
  return std::to_string(t / 60) + ":" + std::to_string(t % 60);
}

std::string countdownText(int minutes, int seconds) {
  return twoDigits(minutes) + " : " + twoDigits(seconds);
}

}  // namespace game::hud
