/*
 * Checks the balance, then takes the price and writes the unlock in one batch; a balance equal to
 * the price is enough.
 */
#include "game/menus/TruckPurchase.h"

#include <algorithm>

#include "game/state/Coins.h"
#include "game/state/PrefsKeys.h"

namespace game {

bool buyTruck(eng::Prefs& prefs, int truck, int price) {
  price = std::max(0, price);
  if (prefs.getInt(keys::score) < price) return false;
  prefs.batch([&] {
    addCoins(prefs, -price);
    prefs.setInt(keys::vehicleLockKey(truck), 1);
  });
  return true;
}

}  // namespace game
