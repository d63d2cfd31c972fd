/*
 * Each call reads the stored value afresh and caches nothing, so a changed setting counts from the
 * next call on.
 */
#include "game/state/Switches.h"

#include "game/state/PrefsKeys.h"

namespace game {

bool soundOn(const eng::Prefs& prefs) { return prefs.getInt(keys::SoundState) != 1; }
bool musicOn(const eng::Prefs& prefs) { return prefs.getInt(keys::MusicState) != 1; }
bool truckOwned(const eng::Prefs& prefs, int truck) {
  return prefs.getInt(keys::vehicleLockKey(truck)) == 1;
}

}  // namespace game
