/*
 * Maps a network to its adapter component and adds that component to the given object; each call
 * for a supported network adds another one, so call it once per network.
 */
#include "game/ads/AdapterFactory.h"

#include "engine/core/GameObject.h"
#include "game/ads/CustomAdmob.h"
#include "game/ads/CustomAppLovin.h"
#include "game/ads/CustomVideoAds.h"

namespace game {

std::shared_ptr<ICustomAds> attachAdapterFor(eng::GameObject& holder,
                                             SupportedAdvertisers network) {
  switch (network) {
    case SupportedAdvertisers::Admob:
      return holder.AddComponent<CustomAdmob>();
    case SupportedAdvertisers::VideoAds:
      return holder.AddComponent<CustomVideoAds>();
    case SupportedAdvertisers::AppLovin:
      return holder.AddComponent<CustomAppLovin>();
    // Networks without an adapter end here and yield null, which the caller must check.
    default:
      break;
  }
  return nullptr;
}

}  // namespace game
