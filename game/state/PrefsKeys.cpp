/*
 * Builds per-truck store keys around the decimal truck number: truck 2 gives "vehicle2lock".
 */
#include "game/state/PrefsKeys.h"

namespace game::keys {

std::string vehicleLockKey(int truck) { return "vehicle" + std::to_string(truck) + "lock"; }

std::string videosWatchedKey(int truck) { return "Total_Videos_Watched" + std::to_string(truck); }

}  // namespace game::keys
