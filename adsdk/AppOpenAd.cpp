/*
 * Loads app-open ads through the sandbox. The callback it hands over runs when the answer is due
 * and either passes on the error or builds the ad from the response.
 */
#include "adsdk/AppOpenAd.h"

#include "adsdk/Sandbox.h"

namespace adsdk {
namespace {
const char* orientationName(Orientation o) {
  switch (o) {
    case Orientation::Portrait:
      return "orientation=portrait";
    case Orientation::Landscape:
      return "orientation=landscape";
    case Orientation::Current:
      break;
  }
  return "orientation=current";
}
}  // namespace

// The orientation ends up as detail text on the journal's load entry and has no part in the
// outcome.
void AppOpenAd::load(const std::string& unitId, Orientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> onComplete) {
  Sandbox::instance().loadFullScreen(
      AdKind::AppOpen, unitId, request, orientationName(orientation),
      [unitId, done = std::move(onComplete)](const Sandbox::LoadResult& r) {
        if (!done) return;
        if (!r.filled) {
          done(nullptr, r.error);
          return;
        }
        // The generation in Birth lets the sandbox ignore this ad after a reset.
        done(std::make_shared<AppOpenAd>(Passkey{},
                                         Birth{AdKind::AppOpen, unitId, r.info, r.generation}),
             std::nullopt);
      });
}

}  // namespace adsdk
