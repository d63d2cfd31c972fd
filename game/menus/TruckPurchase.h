#pragma once
// Buying a truck in the store: the coins go and the truck unlocks in one transaction, so a
// crash between the two can neither take the coins nor give the truck.

#include "engine/prefs/Prefs.h"

namespace game {

// False, with nothing written, when the balance is below the price. A negative price counts
// as free: prices are checked when the screen's data loads, and a negative one would be a gift.
[[nodiscard]] bool buyTruck(eng::Prefs& prefs, int truck, int price);

}  // namespace game
