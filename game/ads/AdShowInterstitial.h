#pragma once
// The game's one place for showing an interstitial: a short notice panel, then the
// interstitial from the mediation service, with the rectangle banner as fallback. It also
// holds the three process-wide ad flags through which the screens coordinate ads.
//
// One per process: the first to start keeps the role for the whole run and survives scene
// changes; later copies destroy their object when they start. The flags live outside any
// object and are never reset by a copy.

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class AdShowInterstitial : public eng::Behaviour {
 public:
  static inline eng::Ref<AdShowInterstitial> instance;
  // An ad was just requested or shown: no app-open ad on return to the game.
  static inline bool otherADClick = false;
  // Truck selection's Play: mode selection opens with the loading panel and rectangle.
  static inline bool modeSelectioAD = false;
  // Until the main menu first starts, interstitials load from the splash units.
  static inline bool splashInterAD = true;

  eng::Ref<eng::GameObject> adShowPanel;
  eng::Ref<eng::GameObject> loadingPanelFor3Sec;

  // Returns at once; with mrec the rectangle banner is shown whatever happens.
  void Show_Interstitial(bool mrec);
  // The splash's tap-to-continue: an interstitial, then "MainMenu" loads in the background.
  void TapToContinueFunc();
  void LoadingPanelWithMREC3S();
  void ADClickStatusHandleFunc(float afterSec);
  // otherADClick stays true for afterSec of scaled game time. It only touches the flag, so
  // the service can run it on itself when no presenter exists.
  static eng::Co ADClickStatusHandle(float afterSec);
  // One of our own full-screen ads was just closed: otherADClick is up from now for afterSec
  // of scaled game time, and no earlier window that ends meanwhile lowers it, so the return
  // that closing it brings never puts an app-open ad on top, however long it was up.
  static eng::Co ClosedAdWindow(float afterSec);
  // Lowers otherADClick unless a window from a closed ad still runs.
  static void lowerClickFlag();
  // Scaled game time until which a closed ad's window holds the flag up.
  static inline double heldUntil = 0;
  eng::Co AdShowing(bool mrec);

  void Start() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace game
