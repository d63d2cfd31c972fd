/*
 * Passes showing and destroying to the sandbox; present needs an ad owned by a shared_ptr.
 */
#include "adsdk/FullScreenAd.h"

#include "adsdk/Sandbox.h"

namespace adsdk {

void FullScreenAd::destroy() { Sandbox::instance().destroyFullScreen(*this); }

void FullScreenAd::present(std::function<void(const Reward&)> onReward) {
  Sandbox::instance().showFullScreen(shared_from_this(), std::move(onReward));
}

}  // namespace adsdk
