#pragma once
// How the HUD writes times. The result panels show the elapsed level time as minutes and
// seconds without padding ("2:5" for 125.7 s); the countdown pads both to two digits with a
// spaced colon ("09 : 05").

#include <string>

namespace game::hud {

// Seconds truncated towards zero, then minutes ":" seconds, no leading zeros.
std::string elapsedTimeText(float totalSeconds);

// "MM : SS"; each part gets a leading zero below 10.
std::string countdownText(int minutes, int seconds);

}  // namespace game::hud
