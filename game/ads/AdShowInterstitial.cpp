#include "game/ads/AdShowInterstitial.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/ads/Advertisements.h"
#include "game/ads/SideBannerAds.h"
#include "game/state/SceneVocabulary.h"

namespace game {

static const eng::StaticField regInstance("AdShowInterstitial", "instance",
                                          AdShowInterstitial::instance);
static const eng::StaticField regOtherADClick("AdShowInterstitial", "otherADClick",
                                              AdShowInterstitial::otherADClick);
static const eng::StaticField regModeSelectioAD("AdShowInterstitial", "modeSelectioAD",
                                                AdShowInterstitial::modeSelectioAD);
static const eng::StaticField regSplashInterAD("AdShowInterstitial", "splashInterAD",
                                               AdShowInterstitial::splashInterAD);

namespace {
// The rectangle is optional furniture: a scene without one still shows its interstitial.
void showRectangle() {
  if (auto rect = SideBannerAds::Instance.lock()) rect->ShowBannerMRECT();
}
}  // namespace

void AdShowInterstitial::Start() {
  if (!instance) {
    instance = std::static_pointer_cast<AdShowInterstitial>(shared_from_this());
    eng::GameObject::DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    gameObject().Destroy();
  }
}

void AdShowInterstitial::Show_Interstitial(bool mrec) {
  if (Advertisements::Instance().IsInterstitialAvailable()) {
    StartCoroutine(AdShowing(mrec));
    return;
  }
  if (mrec) showRectangle();
}

eng::Co AdShowInterstitial::AdShowing(bool mrec) {
  if (adShowPanel) adShowPanel->SetActive(true);
  // Real time: the notice shows for the same moment while a panel holds the game paused.
  co_await eng::WaitRealtime(0.8);
  if (adShowPanel) adShowPanel->SetActive(false);
  if (mrec) showRectangle();
  Advertisements::Instance().ShowInterstitial();
}

void AdShowInterstitial::TapToContinueFunc() {
  Advertisements::Instance().ShowInterstitial();
  eng::Runtime::current().scenes().LoadSceneAsync(scene::MainMenu);
}

void AdShowInterstitial::LoadingPanelWithMREC3S() {
  showRectangle();
  if (loadingPanelFor3Sec) loadingPanelFor3Sec->SetActive(true);
}

void AdShowInterstitial::ADClickStatusHandleFunc(float afterSec) {
  StartCoroutine(ADClickStatusHandle(afterSec));
}

eng::Co AdShowInterstitial::ADClickStatusHandle(float afterSec) {
  otherADClick = true;
  co_await eng::Wait(afterSec);
  // Windows overlap (10 s after an interstitial, 35 s after a rewarded video); the first
  // to end clears the flag for all.
  lowerClickFlag();
}

eng::Co AdShowInterstitial::ClosedAdWindow(float afterSec) {
  otherADClick = true;
  heldUntil = std::max(heldUntil, eng::Time::time() + afterSec);
  co_await eng::Wait(afterSec);
  lowerClickFlag();
}

void AdShowInterstitial::lowerClickFlag() {
  // A wait ends on the first frame at or past its time; the hold ends on the same frame.
  constexpr double kSameFrame = 1e-6;
  if (eng::Time::time() + kSameFrame >= heldUntil) otherADClick = false;
}

void AdShowInterstitial::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("adShowPanel", adShowPanel);
  r.field("loadingPanelFor3Sec", loadingPanelFor3Sec);
  r.opArg("Show_Interstitial", [this](const eng::Value& v) { Show_Interstitial(eng::toBool(v)); });
  r.op("TapToContinueFunc", [this] { TapToContinueFunc(); });
  r.op("LoadingPanelWithMREC3S", [this] { LoadingPanelWithMREC3S(); });
  r.opArg("ADClickStatusHandleFunc", [this](const eng::Value& v) {
    ADClickStatusHandleFunc(static_cast<float>(eng::toDouble(v)));
  });
}

}  // namespace game
