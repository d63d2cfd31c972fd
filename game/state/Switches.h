#pragma once
// The stored on/off and ownership switches, read with the game's rules: a switch is off or
// a truck owned only at exactly 1, so any stray value leaves sound on and a truck locked.

#include "engine/prefs/Prefs.h"

namespace game {

bool soundOn(const eng::Prefs& prefs);                // "SoundState" != 1
bool musicOn(const eng::Prefs& prefs);                // "MusicState" != 1
bool truckOwned(const eng::Prefs& prefs, int truck);  // "vehicle<n>lock" == 1

}  // namespace game
