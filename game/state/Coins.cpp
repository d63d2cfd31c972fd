/*
 * Reads the stored balance, adds with clamping and writes the result straight back.
 */
#include "game/state/Coins.h"

#include "game/state/PrefsKeys.h"

namespace game {

int addCoins(eng::Prefs& prefs, int amount) {
  const int balance = saturatingAdd(prefs.getInt(keys::score), amount);
  prefs.setInt(keys::score, balance);
  return balance;
}

}  // namespace game
