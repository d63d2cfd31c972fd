/*
 * Passes the object's Awake on to the shared ad service's Initialize.
 */
#include "game/ads/InitializeAds.h"

#include "game/ads/Advertisements.h"

namespace game {

void InitializeAds::Awake() { Advertisements::Instance().Initialize(); }

}  // namespace game
