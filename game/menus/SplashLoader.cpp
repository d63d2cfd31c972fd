/*
 * Ends the splash when its fill bar is full, by one of two routes that tapBtnOn picks: show the
 * tap button, or hide the rectangle's view and switch its own object off.
 */
#include "game/menus/SplashLoader.h"

#include "game/menus/MenuAds.h"

namespace game {

void SplashLoader::LoadingFillFunc() {
  if (tapBtnOn) {
    if (progressSlider) progressSlider->SetActive(false);
    if (textsBg) textsBg->SetActive(false);
    tapToContinueBtn->SetActive(true);
    return;
  }
  menuAds().hideBannerAdView();
  gameObject().SetActive(false);
}

void SplashLoader::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("tapToContinueBtn", tapToContinueBtn);
  r.field("progressSlider", progressSlider);
  r.field("textsBg", textsBg);
  r.field("tapBtnOn", tapBtnOn);
  r.op("LoadingFillFunc", [this] { LoadingFillFunc(); });
}

}  // namespace game
