#pragma once
// What a completed level leaves in the store for the result panel's Next button.

#include "engine/prefs/Prefs.h"

namespace game {

// Runs once per level completion, after the coins are paid. mode and level are the values
// the HUD read from "Mode" and "levelno" when the gameplay scene started.
//  - The mode's last level wraps "levelno" to 0 and touches nothing else.
//  - Otherwise, unless "PlayWithvideo" reads exactly "true", "levelno" (read again from the
//    store) advances by one and raises the unlock key when it reaches it, logging
//    "Working Mode1" / "Working Mode2".
//  - A level opened by video sends "levelno" back to the unlock key and clears the flag to
//    "false"; it never raises the unlock.
// Any other mode does nothing.
void progressionStep(eng::Prefs& prefs, int mode, int level);

}  // namespace game
