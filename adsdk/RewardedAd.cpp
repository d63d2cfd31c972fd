/*
 * Loads rewarded ads through the sandbox and turns its answer into an ad or an error for the
 * caller.
 */
#include "adsdk/RewardedAd.h"

#include "adsdk/Sandbox.h"

namespace adsdk {

void RewardedAd::load(const std::string& unitId, const AdRequest& request,
                      LoadCallback<RewardedAd> onComplete) {
  Sandbox::instance().loadFullScreen(
      AdKind::Rewarded, unitId, request, {},
      [unitId, done = std::move(onComplete)](const Sandbox::LoadResult& r) {
        if (!done) return;
        if (!r.filled) {
          done(nullptr, r.error);
          return;
        }
        // The reward handler plays no part in loading; it comes in later through show.
        done(std::make_shared<RewardedAd>(Passkey{},
                                          Birth{AdKind::Rewarded, unitId, r.info, r.generation}),
             std::nullopt);
      });
}

}  // namespace adsdk
