#pragma once
// Attaches a network's adapter to the service's object.

#include <memory>

#include "game/ads/AdTypes.h"
#include "game/ads/ICustomAds.h"

namespace eng {
class GameObject;
}

namespace game {

// Null for a network this game has no adapter for.
std::shared_ptr<ICustomAds> attachAdapterFor(eng::GameObject& holder, SupportedAdvertisers network);

}  // namespace game
