/*
 * Loads interstitials through the sandbox and turns its answer into an ad or an error for the
 * caller.
 */
#include "adsdk/InterstitialAd.h"

#include "adsdk/Sandbox.h"

namespace adsdk {

void InterstitialAd::load(const std::string& unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> onComplete) {
  Sandbox::instance().loadFullScreen(
      AdKind::Interstitial, unitId, request, {},
      [unitId, done = std::move(onComplete)](const Sandbox::LoadResult& r) {
        if (!done) return;
        if (!r.filled) {
          done(nullptr, r.error);
          return;
        }
        // Built at delivery and handed straight over, so the ad lives while the receiver keeps the
        // pointer.
        done(std::make_shared<InterstitialAd>(
                 Passkey{}, Birth{AdKind::Interstitial, unitId, r.info, r.generation}),
             std::nullopt);
      });
}

}  // namespace adsdk
